#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/service.h"

namespace platform {

// The service that pushes messages to the device. Reach it with engine::Use<platform::CloudMessaging>().
class CloudMessaging : public engine::Service {
  public:
    struct Outcome {
        bool cancelled = false;
        std::vector<std::string> errors;
    };
    using OnOutcome = std::function<void(const Outcome&)>;

    static std::unique_ptr<CloudMessaging> MakeDefault();

    engine::Event<const std::string&> tokenReceived;
    engine::Event<const std::string&> messageReceived;

    virtual void SetTokenRegistrationEnabled(bool enabled) = 0;
    virtual void Subscribe(std::string_view topic, OnOutcome callback) = 0;
    virtual void RequestPermission(OnOutcome callback) = 0;
};

// Nothing pushes to a desktop: every request ends at once, and no token or message comes.
class DesktopCloudMessaging : public CloudMessaging {
  public:
    Outcome outcome;  // Of each request.

    void SetTokenRegistrationEnabled(bool /*enabled*/) override {}
    void Subscribe(std::string_view /*topic*/, OnOutcome callback) override { callback(outcome); }
    void RequestPermission(OnOutcome callback) override { callback(outcome); }
};

inline std::unique_ptr<CloudMessaging> CloudMessaging::MakeDefault() {
    return std::make_unique<DesktopCloudMessaging>();
}

}  // namespace platform
