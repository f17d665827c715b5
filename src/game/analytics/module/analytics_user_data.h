#pragma once

#include "game/analytics/module/analytics_time.h"
#include "game/analytics/module/user_data.h"

namespace frizo {

// The module's own record of the user across runs: when and with which version the install began, how many sessions
// and active days there have been, the time spent in the game, and where the current session stands.
class AnalyticsUserData : public JsonUserData<AnalyticsUserData> {
  public:
    static constexpr const char* kModuleVersion = "2.7.7";

    std::string appName;
    std::string deviceId;
    std::string deviceType;
    std::string idfa_gaid;
    int64_t cohortDateTime = 0;
    std::string cohortDay;
    int cohortDayNumber = 0;
    int cohortYearNumber = 0;
    int cohortWeekday = 0;
    int cohortWeekNumber = 0;
    std::string startVersion;
    std::string appVersion;
    int sessionCount = 0;
    int sessionDuringDayCount = 0;
    int daysAfterInstall = 0;
    int activeDaysAfterInstall = 0;
    int timeSpentInGame = 0;
    std::string installParamChanged;
    bool isNewUser = false;
    int64_t lastSessionDateTime = 0;
    int64_t pauseSessionDateTime = 0;
    bool hasOpenSession = false;
    int64_t lastSeen = 0;
    bool hasPausedTime = false;
    JSON_FIELDS(appName, deviceId, deviceType, idfa_gaid, cohortDateTime, cohortDay, cohortDayNumber, cohortYearNumber,
                cohortWeekday, cohortWeekNumber, startVersion, appVersion, sessionCount, sessionDuringDayCount,
                daysAfterInstall, activeDaysAfterInstall, timeSpentInGame, installParamChanged, isNewUser,
                lastSessionDateTime, pauseSessionDateTime, hasOpenSession, lastSeen, hasPausedTime, playerPrefsKey)

    // "tab" above 7 inches of diagonal, else "phone". A screen that does not give its density counts as a phone's.
    static std::string DeviceType(int widthPixels, int heightPixels, std::optional<float> dotsPerInch);

    void InitializeUserData() override;
    bool IsValid() const override;
    void Populate(AnalyticsData& userData) const override;
    std::string Describe() const override;

    // When the app last left the foreground, or else when an event last went out.
    engine::DateTime LastPausedTime() const;
};

}  // namespace frizo
