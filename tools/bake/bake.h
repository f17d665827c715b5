#pragma once

#include "bake/files.h"

namespace bake {

// Turns the content sources into what the game loads, redoing only what changed. Returns the mistakes it found.
std::vector<std::string> Bake(const Path& sourceFolder, const Path& outFolder);

}  // namespace bake
