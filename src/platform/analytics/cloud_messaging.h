#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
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

// Nothing pushes to a desktop: every request ends at once and no message comes. A token is issued, as a phone's
// service does, in the frame after registration is turned on.
class DesktopCloudMessaging : public CloudMessaging {
  public:
    Outcome outcome;  // Of each request.
    std::string token = "desktop-registration-token";

    void SetTokenRegistrationEnabled(bool enabled) override { isTokenDue = enabled; }
    void Subscribe(std::string_view /*topic*/, OnOutcome callback) override { callback(outcome); }
    void RequestPermission(OnOutcome callback) override { callback(outcome); }

    void Run(engine::Phase phase) override {
        if (phase == engine::Phase::Input && std::exchange(isTokenDue, false)) {
            tokenReceived.Raise(token);
        }
    }

  private:
    bool isTokenDue = false;
};

inline std::unique_ptr<CloudMessaging> CloudMessaging::MakeDefault() {
    return std::make_unique<DesktopCloudMessaging>();
}

}  // namespace platform
