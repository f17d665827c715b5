#pragma once

#include <filesystem>

namespace engine {

// Where this run keeps the user's files. A runtime that was given no data folder gets one that ends with it.
const std::filesystem::path& DataFolder();

}  // namespace engine
