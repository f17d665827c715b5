#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/foundation/localization/text_types.h"
#include "game/foundation/tables/table_manager.h"

namespace frizo {

// One text in every language.
struct LanguageData {
    int Index = 0;
    std::string Key;
    std::string EN, KR, CH, JP, DE, IT, ES, FR, RU, TR, POR, AraBic, VN, ID, TH;
    std::string Desc;
    std::string Category;

    // English for a number that is no language.
    const std::string& In(eLangCode language) const;

    JSON_FIELDS(Index, Key, EN, KR, CH, JP, DE, IT, ES, FR, RU, TR, POR, AraBic, VN, ID, TH, Desc, Category)
};

// The names of the fonts of one language.
struct FontData {
    eLangCode Key = eLangCode_ENGLISH;
    std::string Font;
    std::string dynamicFont;

    JSON_FIELDS(Key, Font, dynamicFont)
};

// Every text that a player reads, and the font of each language. The rows of a category are loaded from the baked
// content/texts when they are first asked for.
class FrizoLanguageTable : public FrizoTableObject {
  public:
    static constexpr auto kFile = "fonts.json";

    std::vector<FontData> fontList;

    std::vector<LanguageData>& Rows(LocalizedStringType stringType);
    // The first row with that index or key, or null.
    const LanguageData* Find(int index, LocalizedStringType stringType);
    const LanguageData* Find(std::string_view key, LocalizedStringType stringType);
    // A row that is not there is a counted failure, and reads as empty text.
    std::string GetLocalizedString(int index, LocalizedStringType stringType, eLangCode language);
    std::string GetLocalizedString(std::string_view key, LocalizedStringType stringType, eLangCode language);

    // Empty when the language has no font of its own.
    std::string GetBitMapFont(eLangCode language) const;
    std::string GetDynamicFont(eLangCode language) const;

    JSON_FIELDS(fontList)

  private:
    std::map<LocalizedStringType, std::vector<LanguageData>> categories;
};

}  // namespace frizo
