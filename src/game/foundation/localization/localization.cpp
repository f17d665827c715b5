/*
 * Turns the device's language into a language code and looks texts up in the language table with
 * it. The code is worked out anew for each lookup, so a changed device language shows in the next
 * text. The country code and name are instead kept after their first use. Text lookups go through
 * the table handle that Init sets.
 */
#include "game/foundation/localization/localization.h"

#include "game/foundation/localization/language_table.h"

namespace frizo {
namespace {

using platform::Device;
using platform::SystemLanguage;

constexpr const char* kCountryKeyPrefix = "Country_";

// The three Chinese settings share one code. English needs no row, because GetLangCode falls back
// to it for whatever is not listed.
constexpr std::pair<SystemLanguage, eLangCode> kLanguageCodes[] = {
    {SystemLanguage::Arabic, eLangCode_ARABIC},
    {SystemLanguage::Chinese, eLangCode_CHINESE},
    {SystemLanguage::ChineseSimplified, eLangCode_CHINESE},
    {SystemLanguage::ChineseTraditional, eLangCode_CHINESE},
    {SystemLanguage::French, eLangCode_FRENCH},
    {SystemLanguage::German, eLangCode_GERMAN},
    {SystemLanguage::Indonesian, eLangCode_INDONESIA},
    {SystemLanguage::Italian, eLangCode_ITALIAN},
    {SystemLanguage::Japanese, eLangCode_JAPANESE},
    {SystemLanguage::Korean, eLangCode_KOREAN},
    {SystemLanguage::Portuguese, eLangCode_PORTUGAL},
    {SystemLanguage::Russian, eLangCode_RUSSIAN},
    {SystemLanguage::Spanish, eLangCode_SPANISH},
    {SystemLanguage::Thai, eLangCode_THAILAND},
    {SystemLanguage::Turkish, eLangCode_TURKISH},
    {SystemLanguage::Vietnamese, eLangCode_VIETNAM},
};

}  // namespace

void FrizoLocalization::Init() {
    table = Table<FrizoLanguageTable>();
}

eLangCode FrizoLocalization::GetLangCode(SystemLanguage language) {
    for (const auto& [systemLanguage, code] : kLanguageCodes) {
        if (systemLanguage == language) {
            return code;
        }
    }
    return eLangCode_ENGLISH;
}

eLangCode FrizoLocalization::GetLangCode() {
    return GetLangCode(Use<Device>().Language());
}

std::string FrizoLocalization::GetLocalizedString(int key, LocalizedStringType stringType) {
    return Instance().table->GetLocalizedString(key, stringType, GetLangCode());
}

std::string FrizoLocalization::GetLocalizedString(std::string_view key, LocalizedStringType stringType) {
    return Instance().table->GetLocalizedString(key, stringType, GetLangCode());
}

std::string FrizoLocalization::GetCountryCode() {
    // A reference, so the assignment below fills the cache in the singleton. An empty code is
    // cached as well, and the device is not asked again.
    std::optional<std::string>& code = Instance().countryCode;
    if (!code) {
        code = ToLower(Use<Device>().CountryCode());
        LogWarning("countryCode = {}", *code);
    }
    return *code;
}

// The language table names each country in every language, by its code: "Country_KR".
std::string FrizoLocalization::GetCountryName() {
    std::optional<std::string>& name = Instance().countryName;
    if (!name) {
        // GetCountryCode gives lower case while the table's keys end in upper case, so "kr"
        // becomes "Country_KR".
        const std::string key = std::string(kCountryKeyPrefix) + ToUpper(GetCountryCode());
        // Checked first, because GetLocalizedString would report a failure for a country that the
        // table does not name.
        const bool named = Instance().table->Find(key, OutGame) != nullptr;
        // The cached name stays in the language of the first call, even if the device's language
        // changes later.
        name = named ? GetLocalizedString(key, OutGame) : "";
        LogWarning("countryName = {}", *name);
    }
    return *name;
}

}  // namespace frizo
