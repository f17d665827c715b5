#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/device/device.h"
#include "platform/stand_in/kept_identifier.h"

namespace platform {

// A desktop standing in for a phone. It notes the addresses it is asked to open, and opens none.
class DesktopDevice : public Device {
  public:
    // The locale is a language with or without a country: "ko", "pt-BR", "zh_TW.UTF-8".
    explicit DesktopDevice(std::string_view locale);

    // The locale that the user's environment asks for.
    static std::string SystemLocale();

    SystemLanguage Language() const override { return language; }
    std::string CountryCode() const override { return country; }

    std::string UniqueId() const override;
    std::string Model() const override;
    OsFamily Family() const override { return OsFamily::Other; }
    std::string OperatingSystem() const override;

    bool IsNetworkReachable() const override;
    void OpenUrl(std::string_view url) override;

    const std::vector<std::string>& OpenedUrls() const { return openedUrls; }

  private:
    SystemLanguage language = SystemLanguage::Unknown;
    std::string country;
    std::vector<std::string> openedUrls;
    // Asked for as a constant, and read once.
    mutable KeptIdentifier uniqueId;
};

}  // namespace platform
