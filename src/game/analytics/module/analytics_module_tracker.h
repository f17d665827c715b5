#pragma once

#include "game/analytics/module/analytics_user_data.h"
#include "game/analytics/module/tracker.h"

namespace frizo {

// The arithmetic of one session: the time in the game counted since it began.
struct AnalyticsModuleTrackerLogic {
    explicit AnalyticsModuleTrackerLogic(AnalyticsUserData* userData)
        : m_userData(userData), m_timeSpentInGameOnSessionStart(userData ? userData->timeSpentInGame : 0) {}

    AnalyticsUserData* m_userData;
    float m_internalTimeSpentInGame = 0;
    int m_timeSpentInGameOnSessionStart;
};

// The module's own tracker. It keeps the user's record across runs, opens and closes the sessions as the app starts,
// rests in the background and comes back, reports them, and adds the record to every event. No event is routed while
// no session is open, so this tracker gates the whole module.
class AnalyticsModuleTracker : public AScriptableTrackerOf<AnalyticsUserData> {
  public:
    static constexpr const char* kAssetName = "AnalyticsModuleTracker";
    static constexpr const char* kUserDataKey = "AnalyticsModule_User_Data";

    int executionOrder() const override { return INT_MIN; }
    std::string playerPrefsKey() const override { return kUserDataKey; }
    void OnBeforeTrackEvent(std::string_view eventName) override;

    bool hasOpenSession() { return userData().hasOpenSession; }
    int daysAfterInstall() { return userData().daysAfterInstall; }
    void SetIDFA_GAID(const std::string& identifier) { userData().idfa_gaid = identifier; }

    void StartSession(const ITimeProvider& now = UtcNowProvider::Shared());
    void ResumeSession(const ITimeProvider& now = UtcNowProvider::Shared());
    void PauseSession(const ITimeProvider& now = UtcNowProvider::Shared());
    void EndSession(const ITimeProvider& at);
    void EndPreviousSessionIfAppropriate(bool bypass, const ITimeProvider& now = UtcNowProvider::Shared());
    void OnApplicationQuit();
    void UpdateTimeSpentInGame(float deltaSeconds);
    void OnInstallParametersReceived();

  private:
    AnalyticsModuleTrackerLogic m_logic{nullptr};
};

}  // namespace frizo
