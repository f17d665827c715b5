#pragma once

#include <functional>
#include <mutex>
#include <set>

#include "bake/cache.h"

namespace bake {

// One run of one step: where it reads, what it has written and which mistakes it found. Safe to use from any thread.
class Job {
  public:
    Job(Path source, Path target, const Cache& cache);

    // Puts a file into the target folder. One that is already right is left alone.
    void Write(const Path& name, std::string_view bytes);
    // The same for a file that never changes in place, such as one of the cache.
    void Link(const Path& name, const Path& original);
    // Removes the files of the target folder that this run did not put there.
    void RemoveStaleFiles() const;

    // Runs the work and notes its failure, so that one run reports every mistake.
    void Try(const std::function<void()>& work);
    // Does the same for the indexes below `count`, on a few threads.
    void TryInParallel(size_t count, const std::function<void(size_t index)>& work);
    const std::set<std::string>& Errors() const { return errors; }

    const Path source;
    const Cache& cache;

  private:
    Path Claim(const Path& name);

    Path target;
    std::mutex mutex;
    std::set<Path> written;
    std::set<std::string> errors;
};

}  // namespace bake
