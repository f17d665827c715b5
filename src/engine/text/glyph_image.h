#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/fonts.h"

namespace engine {

struct GlyphKey {
    FaceId face;
    unsigned index;
    int pixels;       // An em.
    int outline = 0;  // In quarters of a pixel: the glyph's silhouette grown by that much.

    static constexpr int kOutlineSteps = 4;

    auto operator<=>(const GlyphKey&) const = default;
};

// One glyph as RGBA rows from the top, with straight alpha. It is white unless it is a colour picture.
struct GlyphImage {
    using Pixel = std::array<uint8_t, 4>;

    std::vector<Pixel> pixels;
    int width = 0;
    int height = 0;
    Vec2 topLeft;  // From the pen, y up.
    bool coloured = false;
};

// Empty for a space, and for the outline of a colour picture.
GlyphImage RenderGlyph(const GlyphKey& key);

}  // namespace engine
