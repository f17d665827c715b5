#pragma once

#include "game/analytics/module/tracker.h"

namespace frizo {

// The game's tracker holds no data of its own about the user.
class TarvolinUserData : public JsonUserData<TarvolinUserData> {
  public:
    JSON_FIELDS(playerPrefsKey)
};

// The game's tracker, through which its business events enter the publisher's module. It raises its events whether or
// not the module's settings list it; listed, it also reports the login when the module has started.
class TarvolinAnalytics : public AScriptableTracker {
  public:
    static constexpr const char* kAssetName = "TarvolinAnalytics";

    ETrackingEndpoint m_endPoint = ETrackingEndpoint::AMPLITUDE;
    std::string prefskey;

    // Its key is empty, so the record is not stored.
    AUserData& GetUserData() override { return userData; }
    void Initialize() override { TrackEvent("Login", nullptr, ETrackingEndpoint::AMPLITUDE); }
    void LogEvent(std::string_view eventName, const AnalyticsData& parameters) const {
        TrackEvent(eventName, &parameters, m_endPoint);
    }

  private:
    TarvolinUserData userData;
};

}  // namespace frizo
