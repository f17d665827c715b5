#pragma once

#include <filesystem>

#include "engine/data/json.h"
#include "engine/data/ordered_map.h"
#include "platform/analytics/analytics_services.h"

namespace platform {

// Appends each event as a line of JSON to a file in the data folder. Nothing leaves the machine.
class DesktopAnalytics : public AnalyticsServices {
  public:
    struct Line {
        int64_t time = 0;
        std::string channel;
        std::string user;
        std::string event;
        engine::OrderedMap<std::string, decltype(AnalyticsParameter::value)> parameters;
        JSON_FIELDS(time, channel, user, event, parameters)
    };

    DependencyStatus status = DependencyStatus::Available;  // What the next check reports.

    static std::filesystem::path File();
    // What the file holds, oldest first.
    static std::vector<Line> ReadEvents();

    void CheckDependencies(std::function<void(DependencyStatus)> callback) override;
    void SetCollectionEnabled(bool enabled) override { isCollecting = enabled; }
    void SetSessionTimeout(std::chrono::minutes /*timeout*/) override {}
    void SetUserId(std::string_view id) override { userId = id; }
    void LogEvent(Channel channel, std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;

    void Run(engine::Phase phase) override;

  private:
    std::vector<std::function<void(DependencyStatus)>> checks;
    bool isCollecting = false;
    std::string userId;
};

}  // namespace platform
