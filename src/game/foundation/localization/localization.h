#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/foundation/basics/singleton.h"
#include "game/foundation/localization/text_types.h"
#include "platform/device/device.h"

namespace frizo {

class FrizoLanguageTable;

// Looks texts up in the language of the device. A row that is not there is a counted failure, and reads as empty text.
// Thai and Arabic need no preparing here: labels shape every script as they lay it out.
class FrizoLocalization : public Singleton<FrizoLocalization> {
  public:
    void Init() override;

    static eLangCode GetLangCode(platform::SystemLanguage language);
    // That of the device as it is set now.
    static eLangCode GetLangCode();
    static bool IsArabic() { return GetLangCode() == eLangCode_ARABIC; }

    static std::string GetLocalizedString(int key, LocalizedStringType stringType);
    static std::string GetLocalizedString(std::string_view key, LocalizedStringType stringType);

    // In lower case; empty when the device has no country.
    static std::string GetCountryCode();
    // In the device's language; empty for a country that the language table does not name.
    static std::string GetCountryName();

  private:
    Handle<FrizoLanguageTable> table;
    std::optional<std::string> countryCode;
    std::optional<std::string> countryName;
};

// The text with that key or row index, its places filled with the arguments when there are any:
//     Localized(OutGame, "Lobby_Level", stage)
template <class Key, class... Arguments>
std::string Localized(LocalizedStringType category, const Key& key, const Arguments&... arguments) {
    const std::string text = FrizoLocalization::GetLocalizedString(key, category);
    return sizeof...(arguments) == 0 ? text : Format(text, arguments...);
}

}  // namespace frizo
