#pragma once

#include "engine/storage/database.h"

namespace engine {

// Opens a database and checks it. A damaged one is kept under another name and an empty one begun, with a message
// that opens with `what`. Throws StorageError.
Database OpenOrSetAside(const std::filesystem::path& file, std::string_view what);

// Moves a damaged file, or whatever stands in its place, to a name beside it that no earlier one has, and answers that
// name. Throws StorageError.
std::filesystem::path SetAside(const std::filesystem::path& file);

// A folder where a file belongs would fail every read and write of it. It is moved aside, said once, and the file can
// be begun again. Answers whether there was one. Throws StorageError.
bool SetAsideAFolder(const std::filesystem::path& file);

}  // namespace engine
