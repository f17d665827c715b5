#pragma once

#include "bake/files.h"

namespace bake {

// Draws the sheets' sprites whose names contain `only`, each above its name, into one PNG for an artist to look at.
void WritePreview(const std::vector<Path>& sheets, std::string_view only, const Path& png);

}  // namespace bake
