#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/fonts.h"

namespace engine {

// Measured in ems, so that one shaping serves every font size.
struct ShapedGlyph {
    FaceId face;
    unsigned index;
    size_t character;  // The first of those it stands for.
    Vec2 offset;
    float advance;
};

// The glyphs of one line from left to right, with joining, kerning and both directions of writing worked in.
std::vector<ShapedGlyph> Shape(std::u32string_view line, std::span<const FaceId> faces, bool rightToLeft);

// Whether the first letter that has a direction runs from right to left.
bool StartsRightToLeft(std::u32string_view text);

}  // namespace engine
