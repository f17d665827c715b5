/*
 * Turns the game's events into platform parameters and logs them on one of two channels, after a
 * start that happens once.
 */
#include "game/analytics/analytics_module.h"

#include "platform/analytics/analytics_services.h"

namespace frizo {

void AnalyticsModule::Initialize() {
    // The flag is set before the login event goes out, so a repeated call sends nothing.
    if (!std::exchange(engine::Use<AnalyticsModule>().initialized, true)) {
        TarvolinAnalytics().OnModuleStarted();
    }
}

void AnalyticsModule::TrackEvent(std::string_view name, const EventData& data, ETrackingEndpoint endpoint) {
    using Channel = platform::AnalyticsServices::Channel;
    std::vector<platform::AnalyticsParameter> parameters;
    for (const auto& [key, value] : data) {
        parameters.push_back({key, value});
    }
    // AMPLITUDE and ADJUST both go to the publisher's channel.
    const Channel channel = endpoint == ETrackingEndpoint::FIREBASE ? Channel::Game : Channel::Publisher;
    engine::Use<platform::AnalyticsServices>().LogEvent(channel, name, parameters);
}

}  // namespace frizo
