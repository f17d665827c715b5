#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/fonts.h"

namespace engine {

struct TextFormat {
    std::string_view font;
    float fontSize = 0;
    Vec2 box;         // 0 sets no limit that way.
    float align = 0;  // From 0 for the left to 1 for the right.
    bool wrap = true;
    bool shrink = true;
    float smallestFontSize = 0;  // Shrinking stops here; 0 lets it go as far as it must.
    bool ellipsis = false;       // A text still too large is cut short and ends in "…".
    int maxLines = 0;
    float lineSpacing = 1;
    bool markup = true;
    bool rightToLeft = false;

    bool operator==(const TextFormat&) const = default;
};

// A text set in lines. Positions count from the bottom left corner of the block, y up.
// One line is as high as the font size, with its capitals in the middle.
struct TextLayout {
    struct Glyph {
        FaceId face;
        unsigned index;
        Vec2 position;
        std::optional<Color> color;
    };

    std::vector<Glyph> glyphs;
    Vec2 size;
    Vec2 end;            // The middle of the last line's far end.
    float fontSize = 0;  // After shrinking.
    int lineCount = 0;
    bool cut = false;         // Lines were dropped, or the text is still larger than its box.
    bool splitWord = false;   // A word was broken across two lines.
    bool ellipsised = false;  // It was cut short to fit.
};

TextLayout LayOutText(std::string_view text, const TextFormat& format);

}  // namespace engine
