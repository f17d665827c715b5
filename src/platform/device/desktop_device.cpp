/*
 * Answers the game's questions about its device from the desktop it runs on. The constructor
 * settles language and country once, from a locale text and a table of known locales; the model
 * and the system's name are asked of uname at each call. The unique id goes through
 * KeptIdentifier, which is given a file name and a way to make a new id.
 */
#include "platform/device/desktop_device.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/crypto/crypto.h"
#include "engine/net/web.h"
#include "engine/text/strings.h"

namespace platform {
namespace {

constexpr const char* kIdFileName = "device_id";
// Written as hex, 16 bytes make an id of 32 digits.
constexpr size_t kIdBytes = 16;

struct Locale {
    std::string_view languageCode;
    std::string_view countryCode;
    SystemLanguage language;
};

// A language's first row gives its country when the locale names none.
constexpr Locale kLocales[] = {
    {"ar", "SA", SystemLanguage::Arabic},
    {"de", "DE", SystemLanguage::German},
    {"en", "US", SystemLanguage::English},
    {"en", "AU", SystemLanguage::English},
    {"en", "CA", SystemLanguage::English},
    {"en", "GB", SystemLanguage::English},
    {"es", "ES", SystemLanguage::Spanish},
    {"es", "MX", SystemLanguage::Spanish},
    {"fr", "FR", SystemLanguage::French},
    {"id", "ID", SystemLanguage::Indonesian},
    {"it", "IT", SystemLanguage::Italian},
    {"ja", "JP", SystemLanguage::Japanese},
    {"ko", "KR", SystemLanguage::Korean},
    {"pt", "PT", SystemLanguage::Portuguese},
    {"pt", "BR", SystemLanguage::Portuguese},
    {"ru", "RU", SystemLanguage::Russian},
    {"th", "TH", SystemLanguage::Thai},
    {"tr", "TR", SystemLanguage::Turkish},
    {"vi", "VN", SystemLanguage::Vietnamese},
    {"zh", "CN", SystemLanguage::ChineseSimplified},
    {"zh", "HK", SystemLanguage::ChineseTraditional},
    {"zh", "TW", SystemLanguage::ChineseTraditional},
};

// Gives the first row whose chosen column equals the code, or null. Looking up by country relies
// on each country having one row: a second row for "CA" would never be reached.
const Locale* FindLocale(std::string_view Locale::* column, std::string_view code) {
    const Locale* const found = std::ranges::find(kLocales, code, column);
    return found == std::end(kLocales) ? nullptr : found;
}

std::string NewUniqueId() {
    return engine::crypto::ToHex(engine::crypto::RandomBytes(kIdBytes));
}

utsname SystemNames() {
    // Zeroed first, so that the fields are empty texts if uname fails.
    utsname names{};
    uname(&names);
    return names;
}

}  // namespace

DesktopDevice::DesktopDevice(std::string_view locale) : uniqueId(kIdFileName, NewUniqueId) {
    // Cuts off the encoding and the modifier: "zh_TW.UTF-8" becomes "zh_TW". Without either,
    // find_first_of gives npos and substr keeps the whole text.
    const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    const std::vector<std::string> codes = engine::Split(engine::ReplaceAll(name, "-", "_"), '_');
    if (codes.size() > 1) {
        // The last part is taken, so a script in the middle is passed over: "zh-Hant-TW" gives
        // "TW".
        country = engine::ToUpper(codes.back());
    }
    const Locale* const usual = FindLocale(&Locale::languageCode, engine::ToLower(codes.front()));
    // A language outside the table stays Unknown, but a country that was named is kept: "nl_NL"
    // still gives "NL".
    if (!usual) {
        return;
    }
    if (country.empty()) {
        country = usual->countryCode;
    }
    // The country's row decides only if it speaks the same language. "zh_TW" finds Taiwan's row
    // and becomes ChineseTraditional, where the first "zh" row says simplified; "fr_CA" finds the
    // English row of "CA" and stays French.
    const Locale* const local = FindLocale(&Locale::countryCode, country);
    language = local && local->languageCode == usual->languageCode ? local->language : usual->language;
}

std::string DesktopDevice::SystemLocale() {
    // The order is POSIX's: LC_ALL overrides LC_MESSAGES, which overrides LANG. A variable set to
    // an empty text counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* const value = std::getenv(variable); value && *value) {
            return value;
        }
    }
    return {};
}

std::string DesktopDevice::UniqueId() const {
    return uniqueId.Get();
}

std::string DesktopDevice::Model() const {
    return fmt::format("Desktop {}", SystemNames().machine);
}

std::string DesktopDevice::OperatingSystem() const {
    const utsname names = SystemNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

bool DesktopDevice::IsNetworkReachable() const {
    return !engine::Web::IsOffline();
}

void DesktopDevice::OpenUrl(std::string_view url) {
    engine::LogInfo("A phone would open {}", url);
    openedUrls.emplace_back(url);
}

}  // namespace platform
