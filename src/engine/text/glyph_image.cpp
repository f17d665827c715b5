/*
 * Draws one glyph into an image that owns its pixels. RenderGlyph loads the glyph into the face's
 * slot, then sends an outline to RenderShape, which may grow it first, and a colour bitmap to
 * ScalePicture, which averages blocks of it. The slot is overwritten by the next load on that
 * face, so the pixels are copied out before returning. A glyph that cannot be loaded or drawn
 * gives an empty image.
 */
#include "engine/text/glyph_image.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

namespace engine {
namespace {

constexpr int kSubpixels = 64;
constexpr uint8_t kFull = 255;

// The pitch is the step between rows in bytes. It may exceed the width because of padding, and is
// negative when the rows are stored upwards.
const uint8_t* RowOf(const FT_Bitmap& bitmap, int y) {
    return bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
}

void Grow(FT_Glyph& glyph, int outline) {
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(Use<Fonts>().Library(), &stroker);
    // The radius is in 64ths of a pixel: an outline of 6 quarters gives 6 * 64 / 4 = 96, which is
    // 1.5 pixels.
    FT_Stroker_Set(stroker, outline * kSubpixels / GlyphKey::kOutlineSteps, FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    // Asks for the outer border, which fills to a grown silhouette and not a ring. The last
    // argument frees the old glyph as the new one takes its place.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

GlyphImage RenderShape(FT_GlyphSlot slot, int outline) {
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(slot, &glyph) != 0) {
        return {};
    }
    if (outline > 0) {
        Grow(glyph, outline);
    }
    GlyphImage image;
    // On success the bitmap replaces the outline in the same variable, and on failure the outline
    // stays, so the single FT_Done_Glyph below is right for both.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto& rendered = *reinterpret_cast<FT_BitmapGlyph>(glyph);
        image.width = static_cast<int>(rendered.bitmap.width);
        image.height = static_cast<int>(rendered.bitmap.rows);
        image.topLeft = {rendered.left, rendered.top};
        for (int y = 0; y < image.height; ++y) {
            for (const uint8_t coverage : std::span(RowOf(rendered.bitmap, y), image.width)) {
                image.pixels.push_back({kFull, kFull, kFull, coverage});
            }
        }
    }
    FT_Done_Glyph(glyph);
    return image;
}

// The mean of a block of premultiplied BGRA pixels.
GlyphImage::Pixel MeanOf(const FT_Bitmap& bitmap, int left, int top, int right, int bottom) {
    std::array<int, 4> sum{};
    for (int y = top; y < bottom; ++y) {
        for (int byte = left * 4; byte < right * 4; ++byte) {
            // The block starts at a multiple of four bytes, so the remainder is the channel.
            sum[byte % 4] += RowOf(bitmap, y)[byte];
        }
    }
    const auto [blue, green, red, alpha] = sum;
    // Dividing by the summed alpha undoes the premultiplying and gives clear pixels no weight, so
    // edges do not darken. Red 64 with alpha 128 becomes 127. A fully clear block divides by 1
    // instead of 0.
    const auto straight = [alpha](int channel) { return static_cast<uint8_t>(channel * kFull / std::max(alpha, 1)); };
    return {straight(red), straight(green), straight(blue),
            static_cast<uint8_t>(alpha / ((right - left) * (bottom - top)))};
}

GlyphImage ScalePicture(FT_GlyphSlot slot, float scale) {
    const Vec2 source(slot->bitmap.width, slot->bitmap.rows);
    GlyphImage image{.width = static_cast<int>(source.x * scale),
                     .height = static_cast<int>(source.y * scale),
                     .topLeft = Vec2(slot->bitmap_left, slot->bitmap_top) * scale,
                     .coloured = true};
    // Maps a pixel edge of the result back to the source: at scale 0.5, pixel 3 covers source
    // pixels 6 and 7.
    const auto edge = [scale](int pixel) { return static_cast<int>(static_cast<float>(pixel) / scale); };
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // When enlarging, both edges may fall on the same source pixel. The extra one keeps
            // the block from being empty, which would make MeanOf divide by zero.
            const int right = std::max(edge(x + 1), edge(x) + 1);
            const int bottom = std::max(edge(y + 1), edge(y) + 1);
            image.pixels.push_back(MeanOf(slot->bitmap, edge(x), edge(y), right, bottom));
        }
    }
    return image;
}

}  // namespace

GlyphImage RenderGlyph(const GlyphKey& key) {
    const FT_Face face = Use<Fonts>().Sized(key.face, key.pixels);
    if (FT_Load_Glyph(face, key.index, FT_LOAD_NO_HINTING | FT_LOAD_COLOR) != 0) {
        return {};
    }
    if (face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        return RenderShape(face->glyph, key.outline);
    }
    if (key.outline > 0 || face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
        return {};
    }
    // The face kept its own size, so the picture is scaled here: 32 pixels wanted from a face of
    // 128 gives 0.25.
    return ScalePicture(face->glyph, static_cast<float>(key.pixels) / face->size->metrics.x_ppem);
}

}  // namespace engine
