/*
 * Sets text in lines within a box. The Typesetter parses the markup, picks a face for each
 * character and shapes each paragraph once to learn the widths of its characters in ems. Break
 * cuts lines from those widths for the current font size, and Set repeats it at smaller sizes
 * until the block fits, then shapes each line anew to place its glyphs. If the result is still cut
 * and an ellipsis is wanted, Ellipsised calls LayOutText again on shorter beginnings, with the
 * ellipsis turned off so that the recursion ends there.
 */
#include "engine/text/text_layout.h"

#include "engine/text/line_breaks.h"
#include "engine/text/rich_text.h"
#include "engine/text/shaping.h"
#include "engine/text/strings.h"

namespace engine {
namespace {

constexpr float kLinePitch = 1.2f;  // In ems.
constexpr float kShrinkStep = 0.97f;
constexpr float kSmallestFontSize = 1;
// A word that is too wide shrinks the text down to this share of its size; after that it is split.
constexpr float kSplitWordsBelow = 0.5f;
// Lets a block that rounding has made a trifle too large still count as fitting.
constexpr float kSlack = 0.01f;
// Each step halves the range searched, so ten leave about a thousandth of the full width.
constexpr int kBalancingSteps = 10;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr const char* kEllipsis = "\u2026";

float SmallestSize(const TextFormat& format) {
    // With a font size of 40, a smallest size of 0 gives 1 and one of 60 gives 40.
    return std::max(kSmallestFontSize, std::min(format.smallestFontSize, format.fontSize));
}

class Typesetter {
  public:
    Typesetter(std::string_view utf8, const TextFormat& format)
        : format(format),
          text(RichText::Parse(utf8, format.markup)),
          ownFace(Use<Fonts>().Named(format.font)),
          faces(Use<Fonts>().Choose(text.characters, ownFace)),
          widths(text.characters.size()),
          limit(format.box.x > 0 ? format.box.x + kSlack : kUnlimited,
                format.box.y > 0 ? format.box.y + kSlack : kUnlimited),
          fontSize(format.fontSize) {
        // The comparison includes the end, so an empty text still has one paragraph and a final
        // line break opens an empty one. "a\nb" gives the ranges 0 to 1 and 2 to 3, without the
        // line break itself.
        for (size_t begin = 0; begin <= text.characters.size(); begin = paragraphs.back().end + 1) {
            AddParagraph(begin, std::min(text.characters.find('\n', begin), text.characters.size()));
        }
    }

    TextLayout Set() {
        Break();
        const float smallest = SmallestSize(format);
        // Lines must be broken anew after each step, because a smaller font makes room for more
        // ems in a line. From 100 the sizes run 97, 94.09 and so on, and the last step lands
        // exactly on the smallest.
        while (format.shrink && !Fits() && fontSize > smallest) {
            fontSize = std::max(fontSize * kShrinkStep, smallest);
            Break();
        }
        // Only text that may not shrink loses lines here, and it does so before the block is
        // measured, so the size covers just the lines that stay. Shrunk text keeps all its lines
        // and reports the excess through TooManyLines.
        const bool dropsLines = !format.shrink && format.maxLines > 0 && std::ssize(lines) > format.maxLines;
        if (dropsLines) {
            lines.resize(format.maxLines);
        }
        const Vec2 size = BlockSize();
        TextLayout layout{.size = size,
                          .fontSize = fontSize,
                          .lineCount = static_cast<int>(lines.size()),
                          .cut = dropsLines || TooManyLines() || size.x > limit.x || size.y > limit.y,
                          .splitWord = splitWord};
        // Two lines of size 10 with a pitch of 12 make a block 22 high, with their middles at 17
        // and 5.
        float middle = layout.size.y - fontSize / 2;
        for (const Run& line : lines) {
            Place(line, middle, layout);
            middle -= Pitch();
        }
        return layout;
    }

  private:
    // A paragraph or a line.
    struct Run {
        size_t begin;
        size_t end;
        bool rightToLeft;
        float width;  // In ems.
    };

    std::u32string_view CharactersOf(const Run& run) const {
        return std::u32string_view(text.characters).substr(run.begin, run.end - run.begin);
    }

    std::vector<ShapedGlyph> GlyphsOf(const Run& run) const {
        // Shaping sees only the run, so the `character` of each glyph counts from the run's
        // beginning, and the faces have to start there too.
        return Shape(CharactersOf(run), std::span(faces).subspan(run.begin), run.rightToLeft);
    }

    void AddParagraph(size_t begin, size_t end) {
        Run& paragraph = paragraphs.emplace_back(Run{begin, end});
        paragraph.rightToLeft = format.rightToLeft || StartsRightToLeft(CharactersOf(paragraph));
        for (const ShapedGlyph& glyph : GlyphsOf(paragraph)) {
            // Several glyphs may stand for one character, so their advances add up. Where one
            // glyph stands for several characters, the first gets the whole width and the others
            // keep 0.
            widths[begin + glyph.character] += glyph.advance;
        }
    }

    BrokenLines BreakParagraph(const Run& paragraph, float width) const {
        return BreakLines(CharactersOf(paragraph), std::span(widths).subspan(paragraph.begin), width);
    }

    // The narrowest measure that still takes the same number of lines, so that a wrapped paragraph ends in a line of
    // about the others' length rather than in one lone word.
    BrokenLines Balanced(const Run& paragraph, BrokenLines broken, float width) const {
        if (broken.lines.size() < 2 || broken.splitWord) {
            return broken;
        }
        float narrow = 0;
        // `wide` is a measure known to keep the number of lines, and `narrow` one that is not.
        // From a width of 10 the first try is 5; if that takes more lines or splits a word, the
        // next is 7.5. `broken` holds the result for `wide` throughout.
        float wide = width;
        for (int step = 0; step < kBalancingSteps; ++step) {
            const float middle = (narrow + wide) / 2;
            BrokenLines tried = BreakParagraph(paragraph, middle);
            if (tried.lines.size() == broken.lines.size() && !tried.splitWord) {
                wide = middle;
                broken = std::move(tried);
            } else {
                narrow = middle;
            }
        }
        return broken;
    }

    void Break() {
        lines.clear();
        splitWord = false;
        // The widths are in ems, so the limit must be too: 200 units at a font size of 20 are 10
        // ems.
        const float width = format.wrap ? limit.x / fontSize : kUnlimited;
        for (const Run& paragraph : paragraphs) {
            BrokenLines broken = BreakParagraph(paragraph, width);
            // Half of an infinite width is still infinite, so the search could never narrow it.
            if (format.wrap && width != kUnlimited) {
                broken = Balanced(paragraph, std::move(broken), width);
            }
            splitWord |= broken.splitWord;
            for (const auto& [begin, end, width] : broken.lines) {
                // BreakLines counts from the start of the paragraph, while runs count from the
                // start of the text.
                lines.push_back({paragraph.begin + begin, paragraph.begin + end, paragraph.rightToLeft, width});
            }
        }
    }

    // No shrinking takes a written line break away.
    bool TooManyLines() const {
        // With maxLines 1, a text of two paragraphs may still take two lines.
        return format.maxLines > 0 && lines.size() > std::max<size_t>(format.maxLines, paragraphs.size());
    }

    bool Fits() const {
        // At a wanted size of 40, a split word counts as a misfit until the font is down to 20. If
        // the smallest size is above that, shrinking ends there with the word split.
        const bool splitsEarly = splitWord && fontSize > format.fontSize * kSplitWordsBelow;
        const Vec2 size = BlockSize();
        return !TooManyLines() && !splitsEarly && size.x <= limit.x && size.y <= limit.y;
    }

    float Pitch() const { return fontSize * kLinePitch * format.lineSpacing; }

    Vec2 BlockSize() const {
        // The maximum of an empty range is undefined, so there must be at least one line, and
        // Break must have run. The first line adds its font size to the height and each further
        // one a pitch.
        const float widest = std::ranges::max(lines, {}, &Run::width).width;
        return {widest * fontSize, fontSize + Pitch() * static_cast<float>(lines.size() - 1)};
    }

    void Place(const Run& line, float middle, TextLayout& layout) const {
        const float left = (layout.size.x - line.width * fontSize) * format.align;
        // The pen runs along the baseline, half the height of a capital below the middle, so that
        // capitals stand centred in the line.
        Vec2 pen(left, middle - Use<Fonts>().CapHeight(ownFace) * fontSize / 2);
        for (const ShapedGlyph& glyph : GlyphsOf(line)) {
            const std::optional<Color> color = text.colors[line.begin + glyph.character];
            layout.glyphs.push_back({glyph.face, glyph.index, pen + glyph.offset * fontSize, color});
            pen.x += glyph.advance * fontSize;
        }
        // Each line overwrites this, so the last one placed decides it.
        layout.end = {line.rightToLeft ? left : pen.x, middle};
    }

    // Members are initialised in the order of their declaration: `faces` needs `text` and
    // `ownFace`, and `widths` needs `text`. The format is only referred to and must outlive the
    // typesetter.
    const TextFormat& format;
    const RichText text;
    const FaceId ownFace;
    const std::vector<FaceId> faces;
    std::vector<float> widths;
    const Vec2 limit;
    std::vector<Run> paragraphs;

    float fontSize;
    std::vector<Run> lines;
    bool splitWord = false;
};

// The longest start of the text that fits with an ellipsis after it, cut between whole characters. The text loses its
// colours, as its markup could be cut in two.
TextLayout Ellipsised(std::string_view text, const TextFormat& format) {
    const std::u32string characters = RichText::Parse(text, format.markup).characters;
    // At the smallest size, that all texts cut short have.
    TextFormat plain = format;
    // The characters have been parsed already and must not be read as markup a second time.
    plain.markup = false;
    plain.ellipsis = false;
    plain.shrink = false;
    plain.fontSize = format.shrink ? SmallestSize(format) : format.fontSize;
    const auto shortened = [&](size_t kept) {
        std::u32string_view start = std::u32string_view(characters).substr(0, kept);
        // The ellipsis should follow the last word directly, not a space or an empty line.
        while (!start.empty() && (start.back() == U' ' || start.back() == U'\n')) {
            start.remove_suffix(1);
        }
        return LayOutText(FromCodePoints(start) + kEllipsis, plain);
    };
    size_t fits = 0;
    size_t tooLong = characters.size();
    // Halves the gap between a length taken to fit and one known to be too long, until they are
    // neighbours: of 8 characters it tries 4, then 2 or 6. A length of 0 is never tried, so the
    // ellipsis alone is the last resort, and the layout may then still be cut.
    while (tooLong - fits > 1) {
        const size_t middle = (fits + tooLong) / 2;
        (shortened(middle).cut ? tooLong : fits) = middle;
    }
    // `fits` is below `tooLong` whenever it is above 0, so the character after the cut exists.
    while (fits > 0 && ContinuesCharacter(characters[fits - 1], characters[fits])) {
        --fits;
    }
    TextLayout layout = shortened(fits);
    layout.ellipsised = true;
    return layout;
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextFormat& format) {
    TextLayout layout = Typesetter(text, format).Set();
    return format.ellipsis && layout.cut ? Ellipsised(text, format) : layout;
}

}  // namespace engine
