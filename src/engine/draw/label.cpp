#include "engine/draw/label.h"

#include "engine/draw/canvas.h"
#include "engine/draw/glyph_atlas.h"
#include "engine/scene/schema.h"
#include "engine/text/rich_text.h"
#include "engine/text/strings.h"
#include "engine/text/text_layout.h"

namespace engine {
namespace {

constexpr Color kSoftShadow{0, 0, 0, 0.35f};

// One coat of paint over all of a text's glyphs.
struct Coat {
    Vec2 origin;
    Color color;
    float outline = 0;    // In ems.
    bool isFace = false;  // The topmost: only it shows markup colours and emoji.
};

// A glyph of one coat, placed in the label's own space.
struct PlacedGlyph {
    const Texture* texture;
    Rect area;
    Rect uv;
    Color color;
};

void Place(std::vector<PlacedGlyph>& placed, const TextLayout& layout, const Coat& coat, int pixels) {
    GlyphAtlas& atlas = Use<GlyphAtlas>();
    const auto outline =
        static_cast<int>(std::round(coat.outline * static_cast<float>(pixels) * GlyphKey::kOutlineSteps));
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        const GlyphAtlas::Entry& entry = atlas.Get({glyph.face, glyph.index, pixels, outline});
        if (!entry.texture || (entry.coloured && !coat.isFace)) {
            continue;
        }
        const Vec2 pen = coat.origin + glyph.position;
        const Rect area{pen + entry.bounds.min * layout.fontSize, pen + entry.bounds.max * layout.fontSize};
        const Color color = coat.isFace ? glyph.color.value_or(coat.color) : coat.color;
        placed.push_back({entry.texture, area, entry.uv, entry.coloured ? Color() : color});
    }
}

}  // namespace

// What a label's glyphs were placed for. While it stays the same, they are drawn again as they were, with no look-up
// in the atlas: a busy screen has thousands of glyphs in every frame.
struct Label::PaintKey {
    int pixels = 0;
    int atlasGeneration = 0;
    Vec2 origin;
    Color face;
    float outline = 0;
    Color outlineColor;
    Vec2 shadow;
    Color shade;

    bool operator==(const PaintKey&) const = default;
};

struct Label::Cache {
    std::string text;
    TextFormat format;
    TextLayout layout;
    std::optional<PaintKey> placedFor;
    std::vector<PlacedGlyph> placed;  // From the back coat to the face.
    Rect placedBounds;
};

COMPONENT(Label) {
    schema.Inherit<Widget>();
    FIELDS(text, key, font, fontSize, align, verticalAlign, wrap, shrink, smallestFontSize, ellipsis, maxLines,
           lineSpacing);
    FIELDS(outline, outlineColor, shadow, shadowColor, markup, rightToLeft);
}

Label::Label() = default;
Label::~Label() = default;

void Label::SetText(std::string newText) {
    text = std::move(newText);
    key.clear();
}

void Label::SetKey(std::string newKey) {
    key = std::move(newKey);
    const TextLookup& lookup = Use<TextLookup>();
    text = lookup.find && !key.empty() ? lookup.find(key) : key;
}

std::string Label::PlainText() const {
    return FromCodePoints(RichText::Parse(text, markup).characters);
}

Vec2 Label::NaturalSize() const {
    return LaidOut().layout.size;
}

Vec2 Label::Size() const {
    return SizeFor(NaturalSize());
}

int Label::LineCount() const {
    return LaidOut().layout.lineCount;
}

float Label::PrintedFontSize() const {
    return LaidOut().layout.fontSize;
}

Vec2 Label::EndOfText() const {
    return TextOrigin() + LaidOut().layout.end;
}

Vec2 Label::PointAfter(size_t bytes) const {
    const Cache& laidOut = LaidOut();
    if (bytes >= text.size()) {
        return EndOfText();
    }
    TextFormat format = laidOut.format;
    format.fontSize = laidOut.layout.fontSize;
    format.box = {};
    format.wrap = false;
    format.shrink = false;
    format.ellipsis = false;
    const float rest = LayOutText(std::string_view(text).substr(bytes), format).size.x;
    const float sign = rightToLeft ? -1.0f : 1.0f;
    return EndOfText() - Vec2{sign * rest, 0};
}

const TextLayout& Label::Layout() const {
    return LaidOut().layout;
}

Rect Label::PrintedBounds() const {
    const Vec2 origin = TextOrigin();
    return {origin, origin + NaturalSize()};
}

void Label::Awake() {
    if (text.empty() && !key.empty()) {
        SetKey(key);
    }
}

void Label::Validate() const {
    const TextLookup& lookup = Use<TextLookup>();
    if (!key.empty() && lookup.exists && !lookup.exists(key)) {
        throw std::runtime_error(fmt::format("there is no text with the key {}", key));
    }
    if (!key.empty() && !text.empty()) {
        throw std::runtime_error("a label has either a text or a key");
    }
}

void Label::Emit(Canvas& canvas) const {
    if (text.empty() || fontSize <= 0) {
        return;
    }
    Cache& laidOut = LaidOut();
    const Vec2 origin = TextOriginFor(laidOut.layout.size);
    // A text far outside the clip or the screen has no glyph rendered for it until it comes near: glyphs reach past
    // their lines by less than an em, and outline and shadow add their own width.
    const float reach = fontSize + outline + std::abs(shadow.x) + std::abs(shadow.y);
    if (!canvas.MayShow({origin - Vec2::Both(reach), origin + laidOut.layout.size + Vec2::Both(reach)})) {
        return;
    }
    const PaintKey key{.pixels = GlyphAtlas::PixelsFor(laidOut.layout.fontSize * canvas.PixelsPerUnit()),
                       .atlasGeneration = Use<GlyphAtlas>().Generation(),
                       .origin = origin,
                       .face = color.WithAlpha(1),
                       .outline = outline,
                       .outlineColor = outlineColor,
                       .shadow = shadow,
                       .shade = shadowColor.value_or(outline > 0 ? outlineColor : kSoftShadow)};
    if (laidOut.placedFor != key) {
        PlaceGlyphs(laidOut, key);
    }
    if (laidOut.placed.empty() || !canvas.MayShow(laidOut.placedBounds)) {
        return;
    }
    // The label's colour is the letters' own: outline and shadow take only its opacity.
    canvas.tint = Color().WithAlpha(canvas.tint.a);
    for (const PlacedGlyph& glyph : laidOut.placed) {
        canvas.Quad(glyph.texture, glyph.area, glyph.uv, glyph.color);
    }
}

void Label::PlaceGlyphs(Cache& laidOut, const PaintKey& key) const {
    const TextLayout& layout = laidOut.layout;
    laidOut.placed.clear();
    if (key.shadow != Vec2()) {
        const Vec2 offset = key.shadow * (layout.fontSize / fontSize);
        Place(laidOut.placed, layout, {key.origin + offset, key.shade, key.outline / fontSize}, key.pixels);
    }
    if (key.outline > 0) {
        Place(laidOut.placed, layout, {key.origin, key.outlineColor, key.outline / fontSize}, key.pixels);
    }
    Place(laidOut.placed, layout, {.origin = key.origin, .color = key.face, .isFace = true}, key.pixels);
    laidOut.placedFor = key;
    if (!laidOut.placed.empty()) {
        Rect& bounds = laidOut.placedBounds = laidOut.placed.front().area;
        for (const PlacedGlyph& glyph : laidOut.placed) {
            bounds = bounds.Including(glyph.area.min).Including(glyph.area.max);
        }
    }
}

Label::Cache& Label::LaidOut() const {
    const TextFormat format{.font = font == Font::Title ? "title" : "label",
                            .fontSize = fontSize,
                            .box = size.value_or(Vec2()),
                            .align = Alignment().x,
                            .wrap = wrap,
                            .shrink = shrink,
                            .smallestFontSize = smallestFontSize,
                            .ellipsis = ellipsis,
                            .maxLines = maxLines,
                            .lineSpacing = lineSpacing,
                            .markup = markup,
                            .rightToLeft = rightToLeft};
    if (!cache || cache->text != text || cache->format != format) {
        cache = std::make_unique<Cache>(text, format, LayOutText(text, format));
    }
    return *cache;
}

// From (0, 0) for a text in the bottom left corner of its box to (1, 1) for the top right.
Vec2 Label::Alignment() const {
    const Vec2 ofPivot = PivotFraction(pivot);
    return {align ? static_cast<float>(*align) / 2 : ofPivot.x,
            verticalAlign ? 1 - static_cast<float>(*verticalAlign) / 2 : ofPivot.y};
}

Vec2 Label::TextOrigin() const {
    return TextOriginFor(NaturalSize());
}

// These take the text's size, so that a frame lays the text out only once.
Vec2 Label::SizeFor(Vec2 natural) const {
    const Vec2 box = size.value_or(Vec2());
    return {box.x > 0 ? box.x : natural.x, box.y > 0 ? box.y : natural.y};
}

Vec2 Label::TextOriginFor(Vec2 natural) const {
    const Rect box = BoundsFor(SizeFor(natural));
    return box.min + (box.Size() - natural) * Alignment();
}

}  // namespace engine
