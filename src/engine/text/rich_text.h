#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// A text as characters, each with the colour that markup gave it.
struct RichText {
    std::u32string characters;
    std::vector<std::optional<Color>> colors;

    // With `markup`, "[rrggbb]" or "[rrggbbaa]" starts a colour and "[-]" ends it. Other brackets are text.
    static RichText Parse(std::string_view utf8, bool markup);
};

}  // namespace engine
