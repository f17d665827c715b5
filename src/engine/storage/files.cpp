/*
 * Reads, replaces and appends to files, and narrows who may use them. The throwing functions
 * report through Fail, which reads errno, so nothing that could change errno may come between a
 * failed call and Fail. Reading, writing and appending first move away a folder that stands in the
 * file's place. New files and folders are made with rights for their owner alone, while
 * KeepPrivate deals with those that exist already.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/storage/recovery.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

constexpr mode_t kPrivateFile = S_IRUSR | S_IWUSR;
constexpr fs::perms kOthersPermissions = fs::perms::group_all | fs::perms::others_all;

// Closes the descriptor when it goes.
class Descriptor {
  public:
    // A negative number, as a failed open gives, may be held; it is not closed.
    explicit Descriptor(int number) : number(number) {}
    ~Descriptor() {
        if (number >= 0) {
            close(number);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Number() const { return number; }

  private:
    int number;
};

[[noreturn]] void Fail(std::string_view action, const fs::path& path) {
    throw StorageError(fmt::format("Cannot {} {}: {}", action, path.string(), std::strerror(errno)));
}

// Whether the folder stands, after making it and those above it that were missing. Leaves errno as it found the
// trouble.
bool MakeFolders(const fs::path& folder) {
    std::error_code unknown;
    // The empty path ends the recursion: for "a/b" the parent is "a", whose own parent is empty.
    if (folder.empty() || fs::is_directory(folder, unknown)) {
        return true;
    }
    const bool made = MakeFolders(folder.parent_path()) && mkdir(folder.c_str(), S_IRWXU) == 0;
    // Someone else may have made the folder between the check and mkdir, which is as good as
    // making it here.
    return made || (errno == EEXIST && fs::is_directory(folder, unknown));
}

// A file that is there but cannot be opened, for its permissions or otherwise. Leaves errno saying why.
bool CannotBeOpened(const fs::path& path) {
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    // These two codes mean that there is no file, so there is nothing to protect.
    return file.Number() < 0 && errno != ENOENT && errno != ENOTDIR;
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
    if (SetAsideAFolder(path)) {
        return std::nullopt;
    }
    const File file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file && (errno == ENOENT || errno == ENOTDIR)) {
        return std::nullopt;
    }
    if (!file) {
        Fail("read", path);
    }
    std::string bytes;
    char block[16384];
    // A count of zero ends the loop both at the end of the file and on an error, and ferror then
    // tells which it was. A file of 20000 bytes comes as 16384, 3616 and 0.
    while (const size_t count = std::fread(block, 1, sizeof block, file.get())) {
        bytes.append(block, count);
    }
    if (std::ferror(file.get())) {
        Fail("read", path);
    }
    return bytes;
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    // A folder that cannot be made shows in opening the draft.
    MakeFolders(path.parent_path());
    // Renaming needs rights to the folder, not to the file it replaces, so without this test an
    // unreadable file would be overwritten.
    if (CannotBeOpened(path)) {
        Fail("write", path);
    }
    SetAsideAFolder(path);

    // The draft for "a.txt" is "a.txt.new". One left by an interrupted write is emptied by
    // O_TRUNC.
    const fs::path draft = path.string() + ".new";
    const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kPrivateFile);
    if (descriptor < 0) {
        Fail("write", path);
    }
    const File file(fdopen(descriptor, "wb"), std::fclose);
    // Writing one item of the full size answers 1 when all of it was taken; an item of size zero
    // would answer 0, so empty content skips the call. fflush hands the buffer to the system
    // before fsync sends it to the disk, and the rename follows both, so that the name does not
    // pass to a half-written file.
    const bool written = file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
                         std::fflush(file.get()) == 0 && fsync(descriptor) == 0;
    if (!written || std::rename(draft.c_str(), path.c_str()) != 0) {
        Fail("write", path);
    }
}

bool AppendToFile(const fs::path& path, std::string_view bytes) {
    try {
        SetAsideAFolder(path);
    } catch (const StorageError&) {
        return false;
    }
    const Descriptor file(open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, kPrivateFile));
    // O_APPEND puts the bytes at the end as it is at the moment of writing. A short write also
    // answers false.
    return file.Number() >= 0 && write(file.Number(), bytes.data(), bytes.size()) == std::ssize(bytes);
}

void MakePrivateFolder(const fs::path& folder) {
    if (!MakeFolders(folder)) {
        Fail("make", folder);
    }
}

void KeepPrivate(const fs::path& path) {
    std::error_code ignored;
    fs::permissions(path, kOthersPermissions, fs::perm_options::remove, ignored);
    if (!fs::is_directory(path, ignored)) {
        return;
    }
    const auto options = fs::directory_options::skip_permission_denied;
    // Steps with increment and an error code, because ++ would throw.
    for (fs::recursive_directory_iterator entry(path, options, ignored), end; entry != end; entry.increment(ignored)) {
        // A link's target may lie outside the folder, and is not ours to change.
        if (!entry->is_symlink(ignored)) {
            fs::permissions(entry->path(), kOthersPermissions, fs::perm_options::remove, ignored);
        }
    }
}

bool StaysInFolder(const fs::path& name) {
    // Compares whole parts of the path: "a..b" passes, while "maps/../x" is refused although it
    // would end up inside.
    return !name.empty() && name.is_relative() && std::find(name.begin(), name.end(), "..") == name.end();
}

TemporaryFolder::TemporaryFolder() {
    // mkdtemp writes the chosen letters over the X's, so the string must be writable and holds the
    // real path afterwards.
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
