#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/service.h"
#include "engine/data/ordered_map.h"

namespace platform {

// The publisher's analytics service: events with the user's properties, and revenue. Reach it with
// engine::Use<platform::UserAnalytics>().
class UserAnalytics : public engine::Service {
  public:
    // None is a key without a value.
    using Value = std::variant<std::monostate, std::string, int64_t, double, bool>;
    using Values = engine::OrderedMap<std::string, Value>;

    static std::unique_ptr<UserAnalytics> MakeDefault();

    virtual void Initialize(std::string_view apiKey) = 0;
    virtual void SetLogging(bool enabled) = 0;
    virtual void SetUserId(std::string_view userId) = 0;
    // Each option, such as "disableCity", set or not.
    virtual void SetTrackingOptions(const engine::OrderedMap<std::string, bool>& options) = 0;
    virtual void ClearUserProperties() = 0;
    virtual void SetUserProperties(const Values& properties) = 0;
    virtual void LogEvent(std::string_view name, const Values& properties) = 0;
    // Sends what it holds now rather than later.
    virtual void UploadEvents() = 0;
    virtual void LogRevenue(std::string_view itemId, int quantity, double priceUsd) = 0;
};

// Notes every call in the data folder ("user_analytics.jsonl"), one line a call, and sends nothing.
class DesktopUserAnalytics : public UserAnalytics {
  public:
    static constexpr const char* kFileName = "user_analytics.jsonl";

    void Initialize(std::string_view apiKey) override;
    void SetLogging(bool enabled) override;
    void SetUserId(std::string_view userId) override;
    void SetTrackingOptions(const engine::OrderedMap<std::string, bool>& options) override;
    void ClearUserProperties() override;
    void SetUserProperties(const Values& properties) override;
    void LogEvent(std::string_view name, const Values& properties) override;
    void UploadEvents() override;
    void LogRevenue(std::string_view itemId, int quantity, double priceUsd) override;
};

// The social network's app events: it reports the app's own start and use, and may read the advertising identifier.
// Reach it with engine::Use<platform::AppEvents>().
class AppEvents : public engine::Service {
  public:
    static std::unique_ptr<AppEvents> MakeDefault();

    virtual void SetAutoLogAppEventsEnabled(bool enabled) = 0;
    virtual void Initialize(std::string_view appId) = 0;
    virtual void SetAdvertiserIdCollectionEnabled(bool enabled) = 0;
};

// Notes every call in the data folder ("app_events.jsonl").
class DesktopAppEvents : public AppEvents {
  public:
    static constexpr const char* kFileName = "app_events.jsonl";

    void SetAutoLogAppEventsEnabled(bool enabled) override;
    void Initialize(std::string_view appId) override;
    void SetAdvertiserIdCollectionEnabled(bool enabled) override;
};

}  // namespace platform
