/*
 * Checks formatting, string handling and dates by comparing calls with exact expected results.
 * Many of the cases sit in tables whose loops print the pattern or text at fault when one fails.
 * The text cases mix scripts, invisible characters and invalid bytes, because lengths are counted
 * in characters and not in bytes.
 */
#include "engine/text/format.h"

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/text/date_time.h"
#include "engine/text/strings.h"

namespace engine {
namespace {

TEST(Format, NumberFormats) {
    // Each row holds a value, a pattern and the result. "#" shows nothing for zero, while "0"
    // always gives a digit; 2.5 rounds away from zero to 3, and -0.2 rounds to "0" without a sign.
    // INT64_MIN has no positive counterpart in 64 bits, so it cannot simply be negated. 1.99f must
    // print as a float, since its digits as a double run on past 1.99. Text ignores a number
    // pattern.
    const std::tuple<FormatArgument, const char*, const char*> cases[] = {
        {5, "00", "05"},
        {123, "#00", "123"},
        {-5, "D2", "-05"},
        {0, "D", "0"},
        {0, "#,###", ""},
        {999, "#,###", "999"},
        {1234567, "#,###", "1,234,567"},
        {0, "N0", "0"},
        {-1000, "N0", "-1,000"},
        {INT64_MIN, "N0", "-9,223,372,036,854,775,808"},
        {2.5, "N0", "3"},
        {-0.2, "N0", "0"},
        {123.456, "F2", "123.46"},
        {3, "0.0", "3.0"},
        {0.05, "0.0##", "0.05"},
        {1.99f, "", "1.99"},
        {true, "", "True"},
        {"text", "D2", "text"}};
    for (const auto& [value, format, expected] : cases) {
        EXPECT_EQ(FormatNumber(value, format), expected) << format;
    }
}

TEST(Format, FillsPlacesInAnyOrderAndLeavesArgumentsAlone) {
    // The text put in for {0} is itself "{1}" and must not be filled again. Doubled braces become
    // single ones, so {{{0}}} gives {{1}}. A width of 3 pads on the left, and -3 on the right.
    EXPECT_EQ(Format("{1:D2}:{0} {{{0}}} [{1, 3}|{1,-3}]", "{1}", 7), "07:{1} {{1}} [  7|7  ]");
}

TEST(Format, ABrokenPlaceIsCountedAndKept) {
    // Three places fail: {1} has no argument, {x} has no number and the last brace is never
    // closed. Each stays in the text as written.
    EXPECT_EQ(Format("{1} {x} {0} {", 5), "{1} {x} 5 {");
    EXPECT_EQ(TakeFailureCount(), 3);
}

TEST(Strings, WorkOnCharactersOfAnyScript) {
    EXPECT_EQ(ToLower("ÀБВ Straße"), "àбв straße");
    EXPECT_EQ(Trim("\u3000 a b\u00a0\n"), "a b");
    // The invalid byte counts as one character: 한, a, 😀 and \xff make four.
    EXPECT_EQ(CharacterCount("한a😀\xff"), 4u);
    EXPECT_EQ(FirstCharacters("한글ab", 3), "한글a");
    // Three separators give four parts, and empty ones are kept at both ends.
    EXPECT_THAT(Split(",a,,", ','), testing::ElementsAre("", "a", "", ""));
    EXPECT_EQ(ReplaceAll("aXXbXX", "XX", "X"), "aXbX");
}

// A text that would show as nothing, such as an empty chat bubble, is blank however it was typed; what a reader sees of
// any other text is counted by the same rule, so that a name padded with invisible characters is as short as it looks.
TEST(Strings, BlankIsWhatShowsNothing) {
    using namespace std::string_literals;
    // The s suffix keeps the zero byte in the string; a plain literal would end before it.
    const std::string blank[] = {
        "",       " \t\n", "\u3000\u00a0",      "\u200b",       "\u200c\u200d", "\u2060", "\ufeff", "\u00ad",
        "\u180e", "\0"s,   " \u200b \ufeff\0"s, "\u3164\u3164", "\ufe0f",
    };
    for (const std::string& text : blank) {
        EXPECT_TRUE(IsBlank(text)) << testing::PrintToString(text);
        EXPECT_EQ(VisibleCharacterCount(text), 0u) << testing::PrintToString(text);
    }
    const std::pair<std::string_view, size_t> shown[] = {
        {"a", 1},
        {"\u200ba", 1},
        {"\U0001F44D\u200d", 1},
        {"\u0e01", 1},
        {".", 1},
        {"\xff", 1},
        {"\u0600", 1},
        {"ab\u200b", 2},
        {"ab\u00ad", 2},
        {" a\u3000b\ufe0f ", 3},
        {"한a😀\xff", 4},
        {"a b", 3},
        {"\u200b a\u200bb \u200b", 2},
        {"\u200b a \u200bb", 3},
    };
    for (const auto& [text, count] : shown) {
        EXPECT_FALSE(IsBlank(text)) << testing::PrintToString(text);
        EXPECT_EQ(VisibleCharacterCount(text), count) << testing::PrintToString(text);
    }
}

TEST(DateTime, CalendarFieldsOnBothSidesOfTheEpoch) {
    const DateTime leapDay = DateTime::FromUnixMs(1709218805007);
    EXPECT_EQ(leapDay.ToString("yyyy/MM/dd HH hh:mm:ss.fff"), "2024/02/29 15 03:00:05.007");
    // Sunday is 0, so this Thursday is 4. The day of the year is 31 + 29 = 60.
    EXPECT_EQ(leapDay.DayOfWeek(), 4);
    EXPECT_EQ(leapDay.DayOfYear(), 60);
    EXPECT_EQ(leapDay.Date().AddDays(1), DateTime(2024, 3, 1));
    // One millisecond before the epoch belongs to the previous day. Dividing with truncation
    // toward zero would give the first second of 1970.
    EXPECT_EQ(DateTime::FromUnixMs(-1).ToString(), "1969-12-31 23:59:59");
}

TEST(DateTime, ParsesOnlyRealDatesInThePattern) {
    EXPECT_EQ(DateTime::Parse("20240229235958", "yyyyMMddHHmmss"), DateTime(2024, 2, 29, 23, 59, 58));
    // In turn: no 29 February in 2023, month 13, hour 24, a letter in the seconds, a text that is
    // too short, and an empty one.
    for (const char* text : {"20230229000000", "20241301000000", "20240101240000", "2024010100000x", "2024", ""}) {
        EXPECT_FALSE(DateTime::Parse(text, "yyyyMMddHHmmss")) << text;
    }
}

}  // namespace
}  // namespace engine
