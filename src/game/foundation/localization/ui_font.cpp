/*
 * Gives a label the font of the device's language and replaces markers such as "<table=12>" in its
 * text with rows of the language table. Init fetches the label, remembers its starting text, sets
 * the font and fills in the markers; Show runs it first if there is no label yet. The fonts sit in
 * one shared service, so labels do not look them up again.
 */
#include "game/foundation/localization/ui_font.h"

#include "game/foundation/basics/lenient_parse.h"
#include "game/foundation/localization/language_table.h"
#include "game/foundation/localization/localization.h"

namespace frizo {
namespace {

constexpr std::string_view tableStartCmd = "<table=";
constexpr std::string_view tableEndCmd = ">";

// What is added to a label's y position and font size for one language. Languages without a row
// are left as they are.
struct ScriptNudge {
    eLangCode language;
    float up;
    float growth;
};

constexpr ScriptNudge kNudges[] = {
    {eLangCode_CHINESE, 1, 4},
    {eLangCode_JAPANESE, 2, 0},
    {eLangCode_VIETNAM, 3, 0},
    {eLangCode_THAILAND, -2, 0},
};

// Fetched once a run and shared by all labels.
struct GlobalFonts : Service {
    std::optional<Font> currentFont =
        ParseEnum<Font>(Table<FrizoLanguageTable>().GetBitMapFont(FrizoLocalization::GetLangCode()));
    std::optional<Font> currentDynamicFont =
        ParseEnum<Font>(Table<FrizoLanguageTable>().GetDynamicFont(FrizoLocalization::GetLangCode()));
};

}  // namespace

COMPONENT(FrizoUIFont) {
    FIELDS(stringType);
}

std::optional<Font> FrizoUIFont::GetGlobalFont() {
    return Use<GlobalFonts>().currentFont;
}

std::optional<Font> FrizoUIFont::GetGlobalDynamicFont() {
    return Use<GlobalFonts>().currentDynamicFont;
}

std::optional<Font> FrizoUIFont::GetGlobalThaiFont() {
    const std::string name = Table<FrizoLanguageTable>().GetDynamicFont(eLangCode_THAILAND);
    // The assignment also replaces the shared entry, so GetGlobalDynamicFont returns this font
    // from then on, for all labels.
    return Use<GlobalFonts>().currentDynamicFont = ParseEnum<Font>(name);
}

std::string FrizoUIFont::GetTableText(std::string text, LocalizedStringType stringType) {
    while (true) {
        const size_t start = text.find(tableStartCmd);
        const size_t end = text.find(tableEndCmd);
        // Also ends the loop when no marker is left: start is then npos, which is greater than a
        // real end.
        if (end == std::string::npos || end < start) {
            return text;
        }
        const size_t idStart = start + tableStartCmd.size();
        const std::string idText = text.substr(idStart, end - idStart);
        // An empty id means row 0, and an unreadable one falls back to row 0 after the error is
        // logged.
        const std::optional<int> id = idText.empty() ? 0 : ParseInt(BareNumber(idText));
        if (!id) {
            LogError("Table ID Error : {}", text);
        }
        // In "Hi <table=12>!" start is 3 and end is 12, so 12 + 1 - 3 = 10 characters are
        // replaced. The search then starts over and also fills markers inside the inserted text,
        // so a row must not name itself.
        text.replace(start, end + tableEndCmd.size() - start, Localized(stringType, id.value_or(0)));
    }
}

void FrizoUIFont::Init() {
    label = GetNode().GetComponent<Label>();
    src = label->Text();
    SetFont();
    SetTableData();
}

void FrizoUIFont::SetFont() {
    const eLangCode language = FrizoLocalization::GetLangCode();
    const std::optional<Font> font = language == eLangCode_THAILAND ? GetGlobalDynamicFont() : GetGlobalFont();
    // Without a font for the language, the label keeps its own and is not nudged.
    if (!font) {
        return;
    }
    label->font = *font;
    const ScriptNudge* const nudge = FindRow(kNudges, &ScriptNudge::language, language);
    // The nudge is added to the current values, so the flag lets it happen once; a repeated call
    // would otherwise move the label further each time.
    if (!std::exchange(isSetUpFinished, true) && nudge) {
        GetNode().position.y += nudge->up;
        label->fontSize += nudge->growth;
    }
}

void FrizoUIFont::SetTableData() {
    // The remembered text still has its markers, so a repeated call can fill them in again.
    const std::string text = src.empty() && label ? label->Text() : src;
    if (Contains(text, tableStartCmd)) {
        label->SetText(GetTableText(text, stringType));
    }
}

void FrizoUIFont::SetTableCmd(std::string_view id) {
    Show(fmt::format("{}{}{}", tableStartCmd, Trim(id), tableEndCmd));
}

void FrizoUIFont::Show(std::string text) {
    // Init has to come before the new text is set, because it reads the label's starting text into
    // src.
    if (!label) {
        Init();
    }
    label->SetText(std::move(text));
}

}  // namespace frizo
