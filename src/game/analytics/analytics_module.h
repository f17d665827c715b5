#pragma once

#include "engine/core/service.h"
#include "engine/data/ordered_map.h"
#include "game/analytics/log_pairs.h"

namespace frizo {

enum class ETrackingEndpoint { AMPLITUDE = 0, FIREBASE = 2, ADJUST = 3 };

// The publisher's analytics module, as far as the game reaches into it. So far it passes each event straight on; it
// keeps no sessions, adds no user data and holds nothing back.
class AnalyticsModule : public engine::Service {
  public:
    using EventData = engine::OrderedMap<std::string, LogValue>;

    static bool isInitialized() { return engine::Use<AnalyticsModule>().initialized; }
    static void Initialize();
    static void TrackEvent(std::string_view name, const EventData& data, ETrackingEndpoint endpoint);

  private:
    bool initialized = false;
};

// The game's tracker, through which its events enter the module.
struct TarvolinAnalytics {
    ETrackingEndpoint m_endPoint = ETrackingEndpoint::AMPLITUDE;

    // Once, when the module starts.
    void OnModuleStarted() const { AnalyticsModule::TrackEvent("Login", {}, ETrackingEndpoint::AMPLITUDE); }
    void LogEvent(std::string_view eventName, const AnalyticsModule::EventData& parameters) const {
        AnalyticsModule::TrackEvent(eventName, parameters, m_endPoint);
    }
};

}  // namespace frizo
