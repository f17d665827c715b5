#include "engine/draw/glyph_atlas.h"

#include "engine/text/fonts.h"
#include "engine/text/shaping.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using GlyphAtlasTest = EngineTest;

// The window sends a page to the graphics card as it is, so its colours must already be multiplied by their alpha:
// a white glyph has each colour equal to its alpha, and the space around it is clear.
TEST_F(GlyphAtlasTest, PagesHoldColoursMultipliedByTheirAlpha) {
    const FaceId face = Use<Fonts>().Named("label");
    const ShapedGlyph shaped = Shape(U"W", std::vector{face}, false).at(0);
    const GlyphAtlas::Entry& entry = Use<GlyphAtlas>().Get({.face = face, .index = shaped.index, .pixels = 60});
    ASSERT_NE(entry.texture, nullptr);
    ASSERT_FALSE(entry.coloured);

    const std::vector<uint8_t>& pixels = entry.texture->pixels;
    int straight = 0;
    int covered = 0;
    int partly = 0;
    for (size_t pixel = 0; pixel < pixels.size(); pixel += 4) {
        const uint8_t alpha = pixels[pixel + 3];
        straight += pixels[pixel] != alpha || pixels[pixel + 1] != alpha || pixels[pixel + 2] != alpha;
        covered += alpha > 0;
        partly += alpha > 0 && alpha < 255;
    }
    EXPECT_EQ(straight, 0);
    EXPECT_GT(covered, 100);
    EXPECT_GT(partly, 0);
}

}  // namespace
}  // namespace engine
