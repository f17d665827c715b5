#pragma once

#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/service.h"
#include "game/analytics/module/user_data.h"

namespace frizo {

// The early progression events of the attribution service, sent once each, and only in the first days.
enum class EProgressionEvent { D3PROGRESSION_TOP_5 = 3005, D3PROGRESSION_TOP_20 = 3020, D3PROGRESSION_TOP_50 = 3050 };

std::string_view ProgressionEventName(EProgressionEvent event);
bool IsProgressionEventName(std::string_view name);

// While a tracker holds it, leaving the app and coming back is the tracker's own doing (a store sheet, a video), and
// neither pauses nor resumes the session.
struct SessionInterruptionToken {
    bool isActive = false;
};

// What the trackers raise and the module hears. One for each run.
struct TrackerEvents : engine::Service {
    // The name, the data (none for an event without it) and the service it is for.
    engine::Event<std::string_view, const AnalyticsData*, ETrackingEndpoint> onEventTracked;
    // The item, the quantity and the price in US dollars.
    engine::Event<std::string_view, int, double> onRevenueTracked;
};

// Base of every tracker: a source of events and of data about the user. Trackers are shared: each kind has one
// instance in a run (TrackerAssets), which every list that names it refers to.
class AScriptableTracker {
  public:
    virtual ~AScriptableTracker() = default;

    static void TrackEvent(std::string_view name, const AnalyticsData* data, ETrackingEndpoint endpoint);
    static void TrackRevenue(std::string_view itemId, int quantity, double priceUsd);
    static void TrackProgressionEvent(EProgressionEvent event, const AnalyticsData& callbackParameters);

    // Lower comes first.
    virtual int executionOrder() const { return 0; }
    virtual AUserData& GetUserData() = 0;
    // Once, when the module has started.
    virtual void Initialize() {}
    virtual void OnBeforeTrackEvent(std::string_view /*eventName*/) {}
    virtual void PopulateExtraEventData(std::string_view /*eventName*/, AnalyticsData& /*eventData*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    SessionInterruptionToken interruptionToken;
};

// A tracker with a record of its own kind, read on first use under its key and kept.
template <class UserData>
class AScriptableTrackerOf : public AScriptableTracker {
  public:
    virtual std::string playerPrefsKey() const = 0;
    AUserData& GetUserData() override { return userData(); }
    UserData& userData() {
        if (!loaded) {
            loaded = UserDataLoader::Load<UserData>(playerPrefsKey());
        }
        return *loaded;
    }

  protected:
    AnalyticsData eventData;  // Reused for the tracker's own events.

  private:
    std::unique_ptr<UserData> loaded;
};

class NoUserDataScriptableTracker : public AScriptableTrackerOf<EmptyUserData> {
  public:
    std::string playerPrefsKey() const override { return "NO_USER_DATA"; }
};

// The one tracker of each kind in this run, found by the kind's name as the settings list it.
class TrackerAssets : public engine::Service {
  public:
    using Factory = std::function<std::unique_ptr<AScriptableTracker>()>;

    // Made on first use. Null for a name that no kind has.
    static AScriptableTracker* Find(std::string_view name);
    template <class T>
    static T& Get() {
        return static_cast<T&>(*Find(T::kAssetName));
    }
    // Called once for each kind, by TRACKER(T).
    static bool Register(std::string_view name, Factory factory);

  private:
    std::map<std::string, std::unique_ptr<AScriptableTracker>, std::less<>> trackers;
};

// In the tracker's source file; the kind names itself with `static constexpr const char* kAssetName`.
#define REGISTER_TRACKER(T)                            \
    [[maybe_unused]] static const bool registered##T = \
        ::frizo::TrackerAssets::Register(T::kAssetName, [] { return std::make_unique<T>(); })

}  // namespace frizo
