/*
 * Checks how text is broken into lines, shrunk, balanced, cut and matched to fonts. The first test
 * calls BreakLines directly with made-up widths, so its results depend on no font; the others go
 * through LayOutText with real fonts under the engine fixture. They mostly compare sizes with the
 * box or with a second layout of the same text, not with fixed measurements, so that a change of
 * font need not break them.
 */
#include "engine/text/text_layout.h"

#include "engine/text/line_breaks.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using TextLayoutTest = EngineTest;

TEST(LineBreaksTest, BreaksWhereEachScriptAllows) {
    // Filling five places blindly would go wrong in several rows. 同じ色を消 would leave 。to begin a
    // line, so 消 moves down with it. を使うブー would cut a katakana word in two. In the Thai ขึ้นไปมา
    // the fifth place is a vowel written before its consonant, and the two must stay together.
    // Spaces at a break belong to neither line, and an empty text still gives one line.
    const struct {
        std::u32string text;
        std::vector<std::u32string> lines;
        bool splitWord;
    } cases[] = {
        {U"ab cd  efg", {U"ab cd", U"efg"}, false},
        {U"abcdefg h", {U"abcde", U"fg h"}, true},
        {U"abc de !", {U"abc", U"de !"}, false},
        {U"同じ色を消。次", {U"同じ色を", U"消。次"}, false},
        {U"ขึ้นไปมา", {U"ขึ้น", U"ไปมา"}, false},
        {U"", {U""}, false},
        {U"を使うブースター", {U"を使う", U"ブースター"}, false},
        {U"กด\u200bบอล\u200bสี", {U"กด\u200b", U"บอล\u200bสี"}, false},
        {U"ดู\u200bขโมย", {U"ดู\u200b", U"ขโมย"}, false},
        {U"จำนวนมาก", {U"จำนวน", U"มาก"}, false},
        {U"ab👨‍👩‍👧", {U"ab👨‍👩‍👧"}, false},
    };
    for (const auto& [text, expected, splitWord] : cases) {
        // Each code point is 1 wide and the measure is 5. Only a word too long for a line of its
        // own, such as abcdefg, may be split, and splitWord reports it.
        const BrokenLines broken = BreakLines(text, std::vector(text.size(), 1.0f), 5);
        std::vector<std::u32string> lines;
        for (const BrokenLines::Line& line : broken.lines) {
            // The end of a line is exclusive, and both ends index code points of the original
            // text.
            lines.push_back(text.substr(line.begin, line.end - line.begin));
        }
        EXPECT_EQ(lines, expected);
        EXPECT_EQ(broken.splitWord, splitWord);
    }
}

TEST_F(TextLayoutTest, ShrinksOnlyAsFarAsItMustToFit) {
    // A height or maxLines of 0 sets no limit. "Pick your boosters" wraps at full size in a box
    // 100 high, but has to shrink to one line when maxLines is 1 or the box is 40 high.
    // "Congratulations" shrinks because a single word is not split to fit. The line feeds in the
    // last row make three lines in spite of maxLines 1.
    const struct {
        const char* text;
        Vec2 box;
        int maxLines;
        int lines;
        bool shrunk;
    } cases[] = {
        {"Play", {200, 40}, 0, 1, false},
        {"Pick your boosters", {200, 100}, 0, 2, false},
        {"Pick your boosters", {200, 100}, 1, 1, true},
        {"Pick your boosters", {240, 40}, 0, 1, true},
        {"Congratulations", {200, 200}, 0, 1, true},
        {"one\n\nthree", {200, 0}, 1, 3, false},
    };
    for (const auto& [text, box, maxLines, lines, shrunk] : cases) {
        SCOPED_TRACE(text);
        const TextLayout layout = LayOutText(text, {.font = "label", .fontSize = 40, .box = box, .maxLines = maxLines});
        EXPECT_EQ(layout.lineCount, lines);
        EXPECT_EQ(layout.fontSize < 40, shrunk);
        EXPECT_LE(layout.size.x, box.x);
        EXPECT_TRUE(box.y == 0 || layout.size.y <= box.y);
        // A shrunk text must still fill more than 95 percent of the width, 190 of 200, which
        // catches shrinking further than needed.
        EXPECT_TRUE(!shrunk || layout.size.x > 0.95f * box.x);
    }
}

// Names that players wrote: each shrinks no further than its smallest size and, when it still does not fit, loses its
// end to an ellipsis, in every script, and on either of two lines when it may wrap.
TEST_F(TextLayoutTest, ATextTooLargeAtItsSmallestSizeEndsInAnEllipsis) {
    constexpr float kSize = 34;
    constexpr float kSmallest = 24;
    const struct {
        const char* text;
        Vec2 box;
        bool wrap;
        bool ellipsised;
    } cases[] = {
        {"Bubble Busters", {270, 46}, false, false},
        {"Night Owls Of The", {270, 46}, false, false},
        {"Sweet Tooth Society Extra Long", {270, 46}, false, true},
        {"WWWWWWWWWWWWWWWW", {270, 46}, false, true},
        {"ทีมดาวเด่นที่สุดในโลกทั้งหมดเลย", {270, 46}, false, true},
        {"فريق النجوم الساطعة في سماء الليل", {270, 46}, false, true},
        {"Hearts for everyone, every single day of the week, all year long", {300, 0}, true, true},
    };
    for (const auto& [text, box, wrap, ellipsised] : cases) {
        SCOPED_TRACE(text);
        const TextFormat format{.font = "label",
                                .fontSize = kSize,
                                .box = box,
                                .wrap = wrap,
                                .smallestFontSize = kSmallest,
                                .ellipsis = true,
                                .maxLines = 2};
        const TextLayout layout = LayOutText(text, format);
        EXPECT_EQ(layout.ellipsised, ellipsised);
        // An ellipsis and a cut are reported separately: text that ends in an ellipsis does not
        // count as cut.
        EXPECT_FALSE(layout.cut);
        EXPECT_FALSE(layout.splitWord);
        EXPECT_GE(layout.fontSize, kSmallest);
        EXPECT_LE(layout.size.x, box.x);
        EXPECT_LE(layout.lineCount, 2);
        for (const TextLayout::Glyph& glyph : layout.glyphs) {
            // Glyph 0 is a font's sign for a missing character, so the ellipsis too must come from
            // a face that has it.
            EXPECT_NE(glyph.index, 0u);
        }
        // Lays the same text out without an ellipsis. It must then report cut in just the cases
        // where the other layout ended in an ellipsis.
        TextFormat natural = format;
        natural.ellipsis = false;
        const TextLayout whole = LayOutText(text, natural);
        EXPECT_EQ(whole.cut, ellipsised);
        if (ellipsised) {
            // Every name cut short is at the same size.
            EXPECT_EQ(layout.fontSize, kSmallest);
            EXPECT_LT(layout.glyphs.size(), whole.glyphs.size());
            // It keeps as much of the text as the box takes.
            EXPECT_GT(layout.size.x, 0.8f * box.x);
        }
    }
}

// A measure that would leave the last word alone is narrowed until the lines are about even, never to more lines.
TEST_F(TextLayoutTest, WrappedLinesAreBalanced) {
    const TextFormat natural{.font = "label", .fontSize = 40};
    // Without a box the text stays on one line, so this is the full width of all words but
    // "line!".
    const float allButTheLastWord = LayOutText("Tap the rocket to clear a whole", natural).size.x;
    TextFormat boxed = natural;
    // The 2 extra units let those words fit, but not "line!". Filling the first line as far as
    // possible would leave that word alone on the second.
    boxed.box = {allButTheLastWord + 2, 0};
    const TextLayout layout = LayOutText("Tap the rocket to clear a whole line!", boxed);
    EXPECT_EQ(layout.lineCount, 2);
    EXPECT_EQ(layout.fontSize, 40);
    // The last line must reach past 60 percent of the widest one, and the widest must stay under
    // 80 percent of the measure. With a measure of 500 that is below 400, so both lines share the
    // words.
    EXPECT_GT(layout.end.x, 0.6f * layout.size.x);
    EXPECT_LT(layout.size.x, 0.8f * allButTheLastWord);
}

TEST_F(TextLayoutTest, FallsBackToAFontThatHasTheCharacters) {
    // Each row names the full set of faces that a text may use when "title" is asked for. One
    // Cyrillic letter moves the whole word "Zublyи" to "sans", so a word does not mix two letter
    // fonts, while the separate "5" in "Уровень 5" stays in "title". Emoji leave the letters next
    // to them alone. "Đổi" and "Đội" differ in one accented letter, and only the second has to
    // leave "title".
    const std::pair<const char*, std::set<std::string>> cases[] = {
        {"Level 5", {"title"}}, {"Уровень 5", {"sans", "title"}},
        {"Zublyи", {"sans"}},   {"레벨", {"cjk"}},
        {"消す", {"cjk"}},      {"ด่าน 5", {"thai", "title"}},
        {"مرحلة", {"arabic"}},  {"Hi👍🏽❤️", {"title", "emoji"}},
        {"Đổi", {"title"}},     {"Đội", {"sans"}},
    };
    for (const auto& [text, fonts] : cases) {
        SCOPED_TRACE(text);
        std::set<FaceId> expected;
        for (const std::string& font : fonts) {
            expected.insert(Use<Fonts>().Named(font));
        }
        std::set<FaceId> used;
        for (const TextLayout::Glyph& glyph : LayOutText(text, {.font = "title", .fontSize = 40}).glyphs) {
            EXPECT_NE(glyph.index, 0u);
            used.insert(glyph.face);
        }
        // Comparing whole sets fails on a face that should not be there as well as on one that is
        // missing.
        EXPECT_EQ(used, expected);
    }
}

TEST_F(TextLayoutTest, ArabicRunsFromTheRightAndMarkupCanBeOff) {
    const TextLayout arabic = LayOutText("[ff0000]مرحلة[-] 5", {.font = "label", .fontSize = 40});
    // Glyphs are stored from left to right as drawn. The uncoloured 5 is typed last but stands
    // leftmost, and the red word comes after it.
    EXPECT_FALSE(arabic.glyphs.front().color);
    EXPECT_EQ(arabic.glyphs.back().color, (Color{1, 0, 0, 1}));
    // With markup off the tag is plain text: eight characters and the "a" make nine glyphs.
    EXPECT_EQ(LayOutText("[ff0000]a", {.font = "label", .fontSize = 40, .markup = false}).glyphs.size(), 9u);
}

TEST_F(TextLayoutTest, OddTextsInOddBoxesGetFinitePlaces) {
    // Covers nothing at all, line feeds alone, broken UTF-8, marks without a base, separators
    // mixed with both writing directions, tags without text, and thousands of brackets that form
    // no tag.
    const std::string texts[] = {"",
                                 "\n\n",
                                 "\xff\xc0\xe2\x82",
                                 "\u0301\u200d\ufe0f",
                                 "a\u2029ب\u0085\u202e\U0010ffff",
                                 "[-][ff0000]",
                                 std::string(5000, '[') + "]"};
    for (const std::string& text : texts) {
        // No limit, a box too small for any glyph, and an ordinary one.
        for (const Vec2 box : {Vec2(), Vec2(0.001f, 0.001f), Vec2(200, 40)}) {
            const TextLayout layout = LayOutText(text, {.font = "label", .fontSize = 40, .box = box});
            // An infinite or NaN term makes the whole sum non-finite, so one check covers all
            // three values.
            EXPECT_TRUE(std::isfinite(layout.size.x + layout.size.y + layout.end.x)) << text;
        }
    }
}

}  // namespace
}  // namespace engine
