#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/service.h"
#include "engine/draw/widget.h"

namespace engine {

struct TextLayout;

NAMED_ENUM_CLASS(Font, Title, Label);
NAMED_ENUM_CLASS(Align, Left, Centre, Right);
NAMED_ENUM_CLASS(VerticalAlign, Top, Centre, Bottom);

// How labels get the text of a key such as "Category/Key". The game sets it; until then a key shows as it is.
struct TextLookup : Service {
    // Fills in the two functions of every runtime's lookup.
    static inline void (*setUp)(TextLookup& lookup) = nullptr;

    TextLookup() {
        if (setUp) {
            setUp(*this);
        }
    }

    std::function<std::string(std::string_view key)> find;
    std::function<bool(std::string_view key)> exists;  // Asked when a template is built.
};

// A text. With a `size` it wraps and shrinks until it fits, or down to its smallest size and then ends in an ellipsis;
// a width or height of 0 sets no limit that way.
// Every field may be changed at any time: the text is laid out when it is next drawn or measured.
class Label : public Widget {
  public:
    static void Describe(Schema<Label>& schema);

    Label();
    ~Label() override;

    std::string text;
    std::string key;  // Gives the text when the label wakes, unless it has one by then.
    Font font = Font::Label;
    float fontSize = 32;
    std::optional<Align> align;  // Both follow the pivot when absent.
    std::optional<VerticalAlign> verticalAlign;
    bool wrap = true;
    bool shrink = true;
    float smallestFontSize = 0;  // Shrinking stops here; 0 lets it go as far as it must.
    bool ellipsis = false;       // A text too large at the smallest size is cut short and ends in "…".
    int maxLines = 0;            // 0 for any number.
    float lineSpacing = 1;       // A factor on the usual distance between lines.
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    Vec2 shadow;                       // The offset, y up.
    std::optional<Color> shadowColor;  // Absent: the outline's colour, or a soft black without an outline.
    bool markup = true;                // "[ff0000]red[-]". Switch it off for what players wrote.
    bool rightToLeft = false;          // Otherwise each paragraph runs the way of its first letter.

    const std::string& Text() const { return text; }
    void SetText(std::string newText);
    void SetKey(std::string newKey);
    // The text without its markup.
    std::string PlainText() const;

    // The size of the text as it is printed.
    Vec2 NaturalSize() const override;
    Vec2 Size() const override;
    int LineCount() const;
    float PrintedFontSize() const;
    // Where a further character would go, in the node's own space: the middle of a caret.
    Vec2 EndOfText() const;
    // The same after the first bytes of a one-line text: where a caret stands between two characters.
    Vec2 PointAfter(size_t bytes) const;
    // The text as it is set, and the rectangle that it covers in the node's own space.
    const TextLayout& Layout() const;
    Rect PrintedBounds() const;

    void Awake() override;
    void Validate() const override;
    void Emit(Canvas& canvas) const override;

  private:
    struct Cache;
    struct PaintKey;

    Cache& LaidOut() const;
    void PlaceGlyphs(Cache& laidOut, const PaintKey& key) const;
    Vec2 Alignment() const;
    Vec2 TextOrigin() const;
    Vec2 SizeFor(Vec2 natural) const;
    Vec2 TextOriginFor(Vec2 natural) const;

    mutable std::unique_ptr<Cache> cache;
};

}  // namespace engine
