#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/service.h"

namespace platform {

// The language that a device is set to. The numbers are saved with the player's settings.
enum class SystemLanguage {
    Unknown,
    Arabic,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    English,
    French,
    German,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Portuguese,
    Russian,
    Spanish,
    Thai,
    Turkish,
    Vietnamese,
};

enum class OsFamily { Android, Ios, Other };

// What the game can learn of the device that it runs on. Reach it with engine::Use<platform::Device>().
class Device : public engine::Service {
  public:
    // An American desktop, so that tests do not depend on the machine's locale.
    static std::unique_ptr<Device> MakeDefault();
    static std::string AppVersion();
    // The app's name as the stores show it.
    static std::string ProductName();

    virtual SystemLanguage Language() const = 0;
    // ISO 3166, as in "US". Empty when the device has none.
    virtual std::string CountryCode() const = 0;

    // The same from run to run, also when the settings are wiped.
    virtual std::string UniqueId() const = 0;
    virtual std::string Model() const = 0;
    virtual OsFamily Family() const = 0;
    // Name and version.
    virtual std::string OperatingSystem() const = 0;

    // Dots per inch of the screen; none when the device does not say.
    virtual std::optional<float> ScreenDpi() const { return std::nullopt; }

    virtual bool IsNetworkReachable() const = 0;
    // Hands the address to the browser or the app that serves it.
    virtual void OpenUrl(std::string_view url) = 0;
};

}  // namespace platform
