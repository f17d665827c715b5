#include "engine/storage/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace engine {
namespace {

namespace fs = std::filesystem;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

[[noreturn]] void Fail(std::string_view action, const fs::path& path) {
    throw StorageError(fmt::format("Cannot {} {}: {}", action, path.string(), std::strerror(errno)));
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
    const File file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file && (errno == ENOENT || errno == ENOTDIR)) {
        return std::nullopt;
    }
    if (!file) {
        Fail("read", path);
    }
    std::string bytes;
    char block[16384];
    while (const size_t count = std::fread(block, 1, sizeof block, file.get())) {
        bytes.append(block, count);
    }
    if (std::ferror(file.get())) {
        Fail("read", path);
    }
    return bytes;
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    std::error_code shownByOpening;
    fs::create_directories(path.parent_path(), shownByOpening);

    const fs::path draft = path.string() + ".new";
    const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) {
        Fail("write", path);
    }
    const File file(fdopen(descriptor, "wb"), std::fclose);
    const bool written = file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
                         std::fflush(file.get()) == 0 && fsync(descriptor) == 0;
    if (!written || std::rename(draft.c_str(), path.c_str()) != 0) {
        Fail("write", path);
    }
}

bool StaysInFolder(const fs::path& name) {
    return !name.empty() && name.is_relative() && std::find(name.begin(), name.end(), "..") == name.end();
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "scratch-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        Fail("make", pattern);
    }
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

}  // namespace engine
