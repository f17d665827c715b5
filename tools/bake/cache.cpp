/*
 * Stores each result in a file named by the digest of its input, and uses modification times to
 * record when it was last wanted.
 */
#include "bake/cache.h"

#include <cstdlib>
#include <map>

namespace bake {

namespace fs = std::filesystem;

Cache::Cache(Path defaultFolder) : folder(std::move(defaultFolder)) {
    if (const char* chosen = std::getenv("FRIZO_BAKE_CACHE")) {
        folder = chosen;
    }
    folder /= "results";
}

Path Cache::Get(std::string_view input, const std::function<std::string()>& make) const {
    const Path file = folder / Digest(input);
    std::error_code missing;
    // Touching the file both tests that it exists and marks it as recently used, which Trim relies
    // on.
    fs::last_write_time(file, fs::file_time_type::clock::now(), missing);
    if (missing) {
        WriteFile(file, make());
    }
    return file;
}

void Cache::Trim() const {
    constexpr uintmax_t kMaxBytes = 1 << 30;
    std::error_code gone;  // Another bake may be trimming too.
    std::multimap<fs::file_time_type, Path, std::greater<>> newestFirst;
    for (const auto& entry : fs::directory_iterator(folder, gone)) {
        newestFirst.emplace(entry.last_write_time(gone), entry.path());
    }
    uintmax_t total = 0;
    for (const auto& [time, file] : newestFirst) {
        const uintmax_t size = fs::file_size(file, gone);
        // A file that vanished meanwhile reports an error and no usable size, so it counts as 0.
        // Once the total passes the limit, that file and the older ones go.
        total += gone ? 0 : size;
        if (total > kMaxBytes) {
            fs::remove(file, gone);
        }
    }
}

}  // namespace bake
