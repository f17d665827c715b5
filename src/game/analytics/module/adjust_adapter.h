#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "game/analytics/module/analytics_settings.h"
#include "game/analytics/module/install_parameters.h"

namespace frizo {

class AnalyticsModuleTracker;

// The module's door to the attribution service, which tells where the install came from and counts the events
// addressed to it, among them a few early progression events that are sent once each.
class IAdjustAdapter {
  public:
    virtual ~IAdjustAdapter() = default;
    virtual void Initialize(InstallParameters& installParameters) = 0;
    // The name is the service's token of the event. "price", "currency" and "transactionId" become its revenue.
    virtual void TrackEvent(std::string_view name, AnalyticsData& eventData) = 0;
};

class AdjustAdapterEnabled : public IAdjustAdapter {
  public:
    static constexpr const char* kProgressionEventsKey = "PROGRESSION_EVENTS_TRACKED_KEY";
    using OnAttributionChanged = std::function<void(const platform::AttributionRecord&)>;
    // Runs the adapter's waits: its attribution loop and its time-out watch.
    using StartRoutine = std::function<void(Routine)>;

    AdjustAdapterEnabled(const AnalyticsModuleSettings& settings, AnalyticsModuleTracker& analyticsTracker,
                         OnAttributionChanged onAttributionChanged, StartRoutine startRoutine);

    void Initialize(InstallParameters& installParameters) override;
    void TrackEvent(std::string_view name, AnalyticsData& eventData) override;

  private:
    // A completion that the service's answer fills.
    struct Completion {
        std::optional<platform::AttributionRecord> attribution;
    };

    Routine AttributionLoop();
    Routine TimeoutWatch(InstallParameters* installParameters);
    void SaveProgressionEvents() const;

    const AnalyticsModuleSettings& m_settings;
    AnalyticsModuleTracker& m_analyticsTracker;
    OnAttributionChanged m_onAttributionChanged;
    StartRoutine startRoutine;
    std::vector<std::string> m_progressionEventsTracked;
    std::shared_ptr<Completion> m_attributionChangedCompletion = std::make_shared<Completion>();
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

class AdjustAdapterDisabled : public IAdjustAdapter {
  public:
    // Nothing will come, so events flow from the start.
    void Initialize(InstallParameters& installParameters) override;
    void TrackEvent(std::string_view, AnalyticsData&) override {}
};

}  // namespace frizo
