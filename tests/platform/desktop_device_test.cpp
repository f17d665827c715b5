/*
 * Checks how the desktop device splits a locale into language and country, which environment
 * variable supplies that locale, and that the device id goes with the data folder. The first test
 * hands locales straight to the constructor. The second goes through SystemLocale() and so has to
 * change the process environment, which it puts back at the end.
 */
#include "platform/device/desktop_device.h"

#include <cstdlib>

#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace platform {
namespace {

// Language and country are checked separately: "el_GR" has no known language yet still gives "GR",
// while "KO" names no country and gets "KR" from its language.
TEST(DesktopDevice, ReadsLanguageAndCountryFromALocale) {
    const std::tuple<const char*, SystemLanguage, const char*> cases[] = {
        {"KO", SystemLanguage::Korean, "KR"},
        {"pt-br", SystemLanguage::Portuguese, "BR"},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional, "TW"},
        {"en_DE", SystemLanguage::English, "DE"},
        {"el_GR", SystemLanguage::Unknown, "GR"},
        {"C.UTF-8", SystemLanguage::Unknown, ""},
        {"", SystemLanguage::Unknown, ""}};
    for (const auto& [locale, language, country] : cases) {
        const DesktopDevice device(locale);
        EXPECT_EQ(device.Language(), language) << locale;
        EXPECT_EQ(device.CountryCode(), country) << locale;
    }
}

// The game's own window takes its device language from the environment, the way a desktop's programs do.
TEST(DesktopDevice, TheEnvironmentGivesTheLocale) {
    const std::array<const char*, 3> variables = {"LC_ALL", "LC_MESSAGES", "LANG"};
    // Copies are kept because setenv may invalidate the pointer from getenv. An empty optional
    // marks a variable that was unset, as opposed to one set to "".
    std::vector<std::optional<std::string>> saved;
    for (const char* variable : variables) {
        const char* const value = std::getenv(variable);
        saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
    const struct {
        std::array<const char*, 3> values;
        SystemLanguage language;
    } cases[] = {{{"", "", "th_TH.UTF-8"}, SystemLanguage::Thai},
                 {{"", "de_DE.UTF-8", "th_TH.UTF-8"}, SystemLanguage::German},
                 {{"ko_KR.UTF-8", "de_DE.UTF-8", "th_TH.UTF-8"}, SystemLanguage::Korean},
                 {{"", "", "el_GR.UTF-8"}, SystemLanguage::Unknown},
                 {{"", "", ""}, SystemLanguage::Unknown}};
    // Each case sets all three variables, so nothing carries over from the one before. An empty
    // value is passed over: with "", "de_DE.UTF-8" and "th_TH.UTF-8" the second decides, giving
    // German.
    for (const auto& [values, language] : cases) {
        for (size_t i = 0; i < variables.size(); ++i) {
            setenv(variables[i], values[i], 1);
        }
        EXPECT_EQ(DesktopDevice(DesktopDevice::SystemLocale()).Language(), language) << values[2];
    }
    for (size_t i = 0; i < variables.size(); ++i) {
        if (saved[i]) {
            setenv(variables[i], saved[i]->c_str(), 1);
        } else {
            unsetenv(variables[i]);
        }
    }
}

TEST(DesktopDevice, ItsIdStaysWithTheDataFolder) {
    const engine::TemporaryFolder first;
    const engine::TemporaryFolder second;
    // The runtime ends with each call, so the second call on a folder starts from a new one.
    const auto idIn = [](const engine::TemporaryFolder& folder) {
        const engine::Runtime runtime({.dataDir = folder.Path()});
        return engine::Use<Device>().UniqueId();
    };
    EXPECT_EQ(idIn(first), idIn(first));
    EXPECT_NE(idIn(first), idIn(second));
}

}  // namespace
}  // namespace platform
