#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/analytics/module/adjust_adapter.h"
#include "game/analytics/module/analytics_settings.h"
#include "game/analytics/module/event_queue.h"
#include "game/analytics/module/install_parameters.h"
#include "game/analytics/module/service_adapters.h"
#include "game/analytics/module/tracker.h"
#include "game/foundation/prelude.h"

namespace frizo {

class AnalyticsModuleTracker;

// The publisher's analytics module. It stands between the trackers that raise events and the services that collect
// them: it keeps an analytics session, holds events back in a stored queue while the install's attribution is
// unknown, adds every tracker's data about the user, and sends each event to the one service that it names.
//
// It lives on a node of its own that outlasts every scene and the app's own restart; the game's managers do not.
class AnalyticsModule : public Component {
  public:
    static constexpr const char* kNodeName = "__AnalyticsModule__";

    // Starts the module once; a second call is refused. The start ends some frames later.
    static void Initialize(std::optional<std::string> customUserId = std::nullopt);
    static bool isInitialized();
    // Those of the start; a failure before it.
    static const AnalyticsModuleSettings& settings();
    // Every tracker's data about the user, and the install's attribution.
    static const AnalyticsData& GetAllUserData();
    static std::optional<AnalyticsValue> GetUserData(const std::string& key);
    // The module of this run, if it has been started.
    static Handle<AnalyticsModule> Instance();

    void Update() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void OnEvenTracked(std::string_view name, const AnalyticsData* data, ETrackingEndpoint endpoint);
    void TrackRevenue(std::string_view itemId, int quantity, double priceUsd);
    void OnAdjustAttributionChanged(const platform::AttributionRecord& attribution);

    int PendingEventCount() const { return m_eventsToTrack.Count(); }
    // True once the start has ended: time is counted and held events leave, one a frame.
    bool IsRunning() const { return running; }

  private:
    struct CachedEvent {
        std::string name;
        std::optional<AnalyticsData> data;
        ETrackingEndpoint endpoint;
    };

    Routine StartModule(std::optional<std::string> customUserId);
    void TakeTrackers();
    void MakeAdapters(const std::optional<std::string>& customUserId);
    Routine ReadAdvertisingIdentifier();
    void TrackEvent(std::string_view name, const AnalyticsData* data, ETrackingEndpoint endpoint);
    void InternalTrackEvent(std::string_view name, AnalyticsData& userData, AnalyticsData& eventData,
                            ETrackingEndpoint endpoint);
    void TrackPendingEvent();
    bool IsControlledInterruption() const;

    std::vector<CachedEvent> m_eventsBeforeSession;
    TrackEventCacheDataQueue m_eventsToTrack;
    std::unique_ptr<IAmplitudeAdapter> m_amplitude;
    std::unique_ptr<IFirebaseAdapter> m_firebase;
    std::unique_ptr<IFacebookAdapter> m_facebook;
    std::unique_ptr<IAdjustAdapter> m_adjust;
    std::unique_ptr<InstallParameters> m_installParameters;
    AnalyticsModuleTracker* m_analyticsTracker = nullptr;
    std::vector<AScriptableTracker*> m_trackers;
    bool m_isApplicationPaused = false;
    bool running = false;
};

}  // namespace frizo
