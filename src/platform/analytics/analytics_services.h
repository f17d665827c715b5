#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/named_enum.h"
#include "engine/core/service.h"

namespace platform {

struct AnalyticsParameter {
    std::string name;
    std::variant<bool, int64_t, double, std::string> value;
};

// The services that collect analytics events. Reach them with engine::Use<platform::AnalyticsServices>().
class AnalyticsServices : public engine::Service {
  public:
    // The game's own events. The publisher's and the attribution's services have interfaces of their own
    // (user_analytics.h, attribution.h).
    enum class Channel { Game };
    // What a check of the device's services can find; the names are what the log shows.
    NESTED_ENUM_CLASS(DependencyStatus, Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing,
                      UnavailablePermission, UnavailableUpdateRequired, UnavailableUpdating, UnavailableOther);

    static std::unique_ptr<AnalyticsServices> MakeDefault();

    // Whether the device has what the game's own service needs. Calls back in a later frame.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> callback) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetSessionTimeout(std::chrono::minutes timeout) = 0;
    virtual void SetUserId(std::string_view id) = 0;
    virtual void LogEvent(Channel channel, std::string_view name,
                          const std::vector<AnalyticsParameter>& parameters) = 0;
};

}  // namespace platform
