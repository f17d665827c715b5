/*
 * Fills a target folder and keeps account of it. Write and Link first claim their name, even if
 * the file is already right, because RemoveStaleFiles deletes whatever is unclaimed. That has to
 * come after all the writing, and it reads the set without the lock.
 */
#include "bake/job.h"

#include <atomic>
#include <thread>

namespace bake {

namespace fs = std::filesystem;

Job::Job(Path source, Path target, const Cache& cache)
    : source(std::move(source)), cache(cache), target(std::move(target)) {}

void Job::Write(const Path& name, std::string_view bytes) {
    const Path file = Claim(name);
    if (!fs::exists(file) || ReadFile(file) != bytes) {
        WriteFile(file, bytes);
    }
}

void Job::Link(const Path& name, const Path& original) {
    const Path file = Claim(name);
    std::error_code error;
    // True if both names already lead to the same file. A missing target sets the error and goes
    // on to be linked.
    if (fs::equivalent(file, original, error)) {
        return;
    }
    fs::create_directories(file.parent_path());
    // A hard link cannot replace an existing name. Where linking fails, as across file systems, a
    // copy does.
    fs::remove(file);
    fs::create_hard_link(fs::canonical(original), file, error);
    if (error) {
        fs::copy_file(original, file);
    }
}

void Job::RemoveStaleFiles() const {
    for (const Path& file : FilesBelow(target)) {
        if (!written.contains(file)) {
            fs::remove(file);
        }
    }
}

void Job::Try(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        const std::lock_guard lock(mutex);
        errors.insert(error.what());
    }
}

void Job::TryInParallel(size_t count, const std::function<void(size_t)>& work) {
    constexpr int kThreads = 4;
    std::atomic<size_t> next = 0;
    // Declared last, so the threads are joined before the counter goes and before the method
    // returns.
    std::vector<std::jthread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&] {
            // Each thread takes the next free index, so slow work holds up only its own thread.
            for (size_t index = next++; index < count; index = next++) {
                Try([&] { work(index); });
            }
        });
    }
}

Path Job::Claim(const Path& name) {
    const std::lock_guard lock(mutex);
    return *written.insert(target / name).first;
}

}  // namespace bake
