/*
 * Moves whole files between the disk and memory for the bake. ReadLines cuts a file into trimmed
 * lines that remember their place, so that a later mistake can point at it. WriteFile goes through
 * a draft and a rename, and FilesBelow passes over names with a leading dot, which includes such
 * drafts.
 */
#include "bake/files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>

#include "engine/content/markup.h"

namespace bake {

void Line::Fail(std::string_view message) const {
    throw engine::ContentError(fmt::format("{}: {}", where, message));
}

std::string ReadFile(const Path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw std::runtime_error("cannot read " + file.string());
    }
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

std::vector<Line> ReadLines(const Path& file) {
    std::istringstream stream(ReadFile(file));
    std::vector<Line> lines;
    int number = 1;
    // The number also grows for lines that are skipped, so that it matches what an editor shows.
    for (std::string line; std::getline(stream, line); ++number) {
        if (const std::string_view text = Trim(line); !text.empty() && !text.starts_with('#')) {
            lines.push_back({std::string(text), fmt::format("{}:{}", file.string(), number)});
        }
    }
    return lines;
}

void WriteFile(const Path& file, std::string_view bytes) {
    static std::atomic<int> writes = 0;
    // The process and the counter keep drafts of parallel writers apart. A rename replaces the
    // file in one step only within one file system, hence the same folder.
    const Path draft = file.parent_path() / fmt::format(".draft-{}-{}", getpid(), ++writes);
    // A bare name such as "out.png" has an empty parent, which cannot be created; the absolute
    // path has a real one.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), bytes.size());
    // Closing flushes the last bytes, so a full disk shows in the check below, before the rename.
    stream.close();
    if (!stream) {
        throw std::runtime_error("cannot write " + file.string());
    }
    std::filesystem::rename(draft, file);
}

std::vector<Path> FilesBelow(const Path& folder) {
    std::vector<Path> files;
    std::error_code noFolder;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, noFolder)) {
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) {
            files.push_back(entry.path());
        }
    }
    std::ranges::sort(files);
    return files;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const size_t first = text.find_first_not_of(kSpace);
    // For " a b " the first is 1 and the last is 3, which gives 3 characters.
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string Digest(std::string_view bytes) {
    return fmt::format("{:016x}", std::hash<std::string_view>()(bytes));
}

}  // namespace bake
