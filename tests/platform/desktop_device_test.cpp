#include "platform/device/desktop_device.h"

#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace platform {
namespace {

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

TEST(DesktopDevice, ItsIdStaysWithTheDataFolder) {
    const engine::TemporaryFolder first;
    const engine::TemporaryFolder second;
    const auto idIn = [](const engine::TemporaryFolder& folder) {
        const engine::Runtime runtime({.dataDir = folder.Path()});
        return engine::Use<Device>().UniqueId();
    };
    EXPECT_EQ(idIn(first), idIn(first));
    EXPECT_NE(idIn(first), idIn(second));
}

}  // namespace
}  // namespace platform
