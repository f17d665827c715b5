/*
 * Checks how texts are looked up, formatted and put on labels. The fixture fills the language
 * table with a few rows, and tests swap the device to change the locale, which decides the column
 * that is read. Failed lookups give an empty text and are counted, so some tests also take the
 * failure count. Durations use the same table for their unit letters, while clocks and
 * abbreviations need no fixture.
 */
#include "game/foundation/localization/localization.h"

#include "game/foundation/localization/language_table.h"
#include "game/foundation/localization/text_util.h"
#include "game/foundation/localization/ui_font.h"
#include "platform/device/desktop_device.h"
#include "support/engine_test.h"

namespace frizo {
namespace {

using namespace std::chrono_literals;
using Unit = TextUtil::TimeUnit;

class Localization : public EngineTest {
  protected:
    Localization() {
        // German is left out of these rows on purpose of the lookup tests: a column without text
        // has to show up as an empty string.
        Table<FrizoLanguageTable>().Rows(OutGame) = {
            {.Index = 0, .Key = "Zero", .EN = "zero"},
            {.Index = 12, .Key = "Level", .EN = "Level {0}", .CH = "关{0}", .POR = "Nível {0}"}};
        Table<FrizoLanguageTable>().Rows(Contents) = {{.Key = "Frizo_Time_Second", .EN = "s", .AraBic = "S"},
                                                      {.Key = "Frizo_Time_Minute", .EN = "m", .AraBic = "M"},
                                                      {.Key = "Frizo_Time_Hour", .EN = "h", .AraBic = "H"},
                                                      {.Key = "Frizo_Time_Day", .EN = "d", .AraBic = "D"}};
    }

    static void SetLocale(std::string_view locale) {
        // Replaces the installed device, so the new locale holds for later lookups until the next
        // call.
        Install<platform::Device>(std::make_unique<platform::DesktopDevice>(locale));
    }
};

TEST_F(Localization, TheDeviceLanguagePicksTheColumn) {
    // Greek has no text here and falls back to English, whereas German stays empty. Both the key
    // and the index 12 must lead to the same row.
    for (const auto& [locale, text] : {std::pair{"pt", "Nível 3"}, {"zh_TW", "关3"}, {"el", "Level 3"}, {"de", ""}}) {
        SetLocale(locale);
        EXPECT_EQ(Localized(OutGame, "Level", 3), text);
        EXPECT_EQ(Localized(OutGame, 12, 3), text);
    }
}

// The country comes from the device's locale and its name from the language table, in the language of the device.
TEST_F(Localization, TheCountryIsNamedInTheDevicesLanguage) {
    Table<FrizoLanguageTable>().Rows(OutGame).push_back(
        {.Key = "Country_KR", .EN = "South Korea", .KR = "대한민국", .DE = "Südkorea", .TH = "เกาหลีใต้"});
    // The region may follow an underscore or a hyphen and be in lower case, and a bare "ko" still
    // yields Korea. A region without a row, or a locale without a region, gives an empty name.
    const std::pair<const char*, const char*> cases[] = {{"de_KR", "Südkorea"}, {"ko", "대한민국"},
                                                         {"th-kr", "เกาหลีใต้"},  {"el_KR", "South Korea"},
                                                         {"de_GR", ""},         {"C.UTF-8", ""}};
    for (const auto& [locale, name] : cases) {
        SetLocale(locale);
        // A new instance for each locale keeps a country found under the previous one from being
        // carried over.
        FrizoLocalization::SetInstance(std::make_unique<FrizoLocalization>()).Init();
        EXPECT_EQ(FrizoLocalization::GetCountryName(), name) << locale;
    }
    // Unlike an ordinary lookup, a country without a name is not counted as a failure.
    EXPECT_EQ(TakeFailureCount(), 0);
}

TEST_F(Localization, AMissingRowIsEmptyAndCounted) {
    // Keys are case-sensitive: the row is called "Level".
    EXPECT_EQ(Localized(OutGame, "level"), "");
    EXPECT_EQ(Localized(LocalizedStringType::None, 12), "");
    EXPECT_EQ(TakeFailureCount(), 2);
}

TEST_F(Localization, LabelsNameTheirTextByKeyOrIndex) {
    EXPECT_EQ(Spawn(R"(<Label name="A" key="OutGame/Zero"/>)").GetComponent<Label>()->Text(), "zero");
    EXPECT_EQ(Spawn(R"(<Label name="A" key="OutGame/12"/>)").GetComponent<Label>()->Text(), "Level {0}");
    // A label with an unknown key already fails when its template is parsed, before anything is
    // spawned.
    EXPECT_ANY_THROW(Templates::FromText(R"(<Label name="A" key="OutGame/Nothing"/>)"));
}

TEST_F(Localization, TableTokensAreReplaced) {
    // A token without a readable number takes row 0, hence "zero". Text with a closing bracket
    // ahead of the first opening one, or with no closing bracket, is returned unchanged.
    const std::pair<const char*, const char*> cases[] = {{"A <table=12>! <table=>", "A Level {0}! zero"},
                                                         {"<table=x>", "zero"},
                                                         {"> <table=12>", "> <table=12>"},
                                                         {"<table=12", "<table=12"}};
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(FrizoUIFont::GetTableText(text, OutGame), expected);
    }
}

TEST_F(Localization, AChineseLabelIsNudgedOnce) {
    SetLocale("zh");
    Node& node = Spawn(R"(<Label name="A" font="title" fontSize="30" text="&lt;table=12&gt;">
                            <FrizoUIFont stringType="OutGame"/>
                          </Label>)");
    // A repeated call must not add a second nudge: the size goes from 30 to 34 and y from 0 to 1,
    // and both stay there.
    node.GetComponent<FrizoUIFont>()->SetFont();
    const Label& label = *node.GetComponent<Label>();
    EXPECT_EQ(label.Text(), "关{0}");
    EXPECT_EQ(label.font, Font::Label);
    EXPECT_EQ(label.fontSize, 34);
    EXPECT_EQ(node.position.y, 1);
}

TEST_F(Localization, DurationsShowTheirTwoLargestParts) {
    // 53 h 3 min is 2 d 5 h 3 min, and the minutes are dropped. In 48 h 3 min the hours are zero
    // and skipped, so the minutes move up. Spans under a second and negative ones give a plain
    // "0s" without the suffix.
    const std::pair<TimeSpan, const char*> cases[] = {
        {53h + 3min, "2d 5h!"}, {48h + 3min, "2d 3m!"}, {24h, "1d!"}, {960h, "40d!"},
        {45s, "45s!"},          {500ms, "0s"},          {-90s, "0s"}};
    for (const auto& [span, text] : cases) {
        EXPECT_EQ(TextUtil::GetTimeString(span, "!"), text);
    }
    // The units are limited to seconds and minutes here, and a whole hour has none of either left
    // over.
    EXPECT_EQ(TextUtil::GetTimeString(1h, "", Unit::Second, Unit::Minute), "0s");
    SetLocale("ar");
    EXPECT_EQ(TextUtil::GetTimeString(53h), "2D 5H");
    EXPECT_EQ(TextUtil::GetTimeString(0.5f), "0S");
}

TEST(TextUtil, ClocksAndAbbreviations) {
    // 3725.9 s is 1 h 2 min 5 s. The seconds part is cut, not rounded, and padded to two digits;
    // the day part is not padded.
    EXPECT_EQ(TextUtil::GetTimeStirngWithUnit(3725.9f, Unit::Second), "05");
    EXPECT_EQ(TextUtil::GetTimeStirngWithUnit(3725.9f, Unit::Day), "0");
    EXPECT_EQ(TextUtil::GetMaxUnit(167h), Unit::Day);
    EXPECT_EQ(TextUtil::GetMaxUnit(168h), Unit::Week);
    // Hours are not folded into days, so 125 h stays 125. Three is the largest number of parts
    // tried that works; four throws.
    EXPECT_EQ(TextUtil::GetTimeNumber(125h + 5s, 3), "125:00:05");
    EXPECT_THROW(TextUtil::GetTimeNumber(1s, 4), std::invalid_argument);
    // Zero becomes an empty text and negative numbers are not shortened. 123456 / 1000 = 123.456,
    // which is rounded to 123.46K.
    for (const auto& [number, text] :
         {std::pair{0, ""}, {-5000, "-5000"}, {999, "999"}, {123456, "123.46K"}, {1500000, "1.50M"}}) {
        EXPECT_EQ(TextUtil::GetAbreviation(number), text);
    }
}

}  // namespace
}  // namespace frizo
