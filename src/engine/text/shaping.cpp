/*
 * Shapes a line into glyphs with raqm and finds which way a text reads. Shape expects a face for
 * each character, as Fonts::Choose gives, and returns lengths in ems, so the result can be used at
 * other sizes.
 */
#include "engine/text/shaping.h"

#include <raqm.h>
#include <utf8proc.h>

namespace engine {
namespace {

constexpr int kShapingPixels = 256;
constexpr float kSubpixels = 64;

}  // namespace

std::vector<ShapedGlyph> Shape(std::u32string_view line, std::span<const FaceId> faces, bool rightToLeft) {
    if (line.empty()) {
        return {};
    }
    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), &raqm_destroy);
    raqm_set_text(shaper.get(), reinterpret_cast<const uint32_t*>(line.data()), line.size());
    raqm_set_par_direction(shaper.get(), rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
    raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING | FT_LOAD_COLOR);
    Fonts& fonts = Use<Fonts>();
    for (size_t i = 0; i < line.size(); ++i) {
        // Faces are set character by character, since neighbours may come from different fonts.
        raqm_set_freetype_face_range(shaper.get(), fonts.Sized(faces[i], kShapingPixels), i, 1);
    }
    if (!raqm_layout(shaper.get())) {
        throw std::runtime_error("a text could not be shaped");
    }

    size_t count = 0;
    const raqm_glyph_t* const first = raqm_get_glyphs(shaper.get(), &count);
    std::vector<ShapedGlyph> glyphs;
    // The glyphs come in visual order, left to right, and may be fewer or more than the
    // characters. The cluster leads back to the character, and so to its face.
    for (const raqm_glyph_t& glyph : std::span(first, count)) {
        // Read from the glyph's own face, as one of fixed size ignores kShapingPixels. At 256
        // pixels an em is 16384 units, so an advance of 8192 is 0.5.
        const float em = glyph.ftface->size->metrics.x_ppem * kSubpixels;
        glyphs.push_back({faces[glyph.cluster], glyph.index, glyph.cluster, Vec2(glyph.x_offset, glyph.y_offset) / em,
                          static_cast<float>(glyph.x_advance) / em});
    }
    return glyphs;
}

// The first character with a strong direction decides. Digits, spaces and punctuation are passed
// over, so a number before Hebrew still gives true, and a text of digits alone gives false.
bool StartsRightToLeft(std::u32string_view text) {
    for (const char32_t character : text) {
        const int kind = utf8proc_get_property(static_cast<utf8proc_int32_t>(character))->bidi_class;
        if (kind == UTF8PROC_BIDI_CLASS_L || kind == UTF8PROC_BIDI_CLASS_R || kind == UTF8PROC_BIDI_CLASS_AL) {
            return kind != UTF8PROC_BIDI_CLASS_L;
        }
    }
    return false;
}

}  // namespace engine
