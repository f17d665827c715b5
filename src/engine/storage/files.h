#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// A file or database that cannot be read or written. The message is fit to show to the user.
class StorageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The file's bytes, or nothing when there is no such file. Throws StorageError when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Writes beside the target and renames, so that the file is always whole. Makes the folder when it is missing. Only
// the user can read the result. A file that the user cannot read is left as it is: what it holds may be all that is
// left of the player's game. Throws StorageError.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Adds to the end of the file, which only the user can read when it is made. Answers false when it cannot.
bool AppendToFile(const std::filesystem::path& path, std::string_view bytes);

// Makes the folder, and those above it that are missing, for the user alone. Throws StorageError.
void MakePrivateFolder(const std::filesystem::path& folder);

// Takes from the file or folder, and from all that a folder holds, whatever other users may do with it, so that what
// an older version left open is closed at the next start. Throws nothing.
void KeepPrivate(const std::filesystem::path& path);

// Whether a name from outside stays below the folder it is looked up in: not empty, not absolute, no "..".
bool StaysInFolder(const std::filesystem::path& name);

// A new, empty folder that is removed, with all it holds, when this object goes.
class TemporaryFolder {
  public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

  private:
    std::filesystem::path path;
};

}  // namespace engine
