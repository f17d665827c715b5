/*
 * Fills the user's record at its creation, checks it, and turns it into the properties that go out
 * with events. The values fixed at creation describe the install; the session counters beside them
 * are moved on by the module's tracker. The record also holds the two times from which the end of
 * an interrupted session is taken.
 */
#include "game/analytics/module/analytics_user_data.h"

#include <cmath>

#include "engine/draw/screen.h"
#include "engine/text/strings.h"
#include "platform/device/device.h"

namespace frizo {
namespace {

constexpr double kLargestPhoneInches = 7;

// Text made only of white space counts as missing.
bool IsBlank(const std::string& text) {
    return engine::Trim(text).empty();
}

}  // namespace

std::string AnalyticsUserData::DeviceType(int widthPixels, int heightPixels, std::optional<float> dotsPerInch) {
    // A density of zero or less is treated like an unknown one, which also keeps it out of the
    // division below.
    if (!dotsPerInch || *dotsPerInch <= 0) {
        return "phone";
    }
    // For example, 1080 x 2400 at 400 dpi is 2.7 x 6 inches with a diagonal of about 6.6, a phone;
    // 1600 x 2560 at 300 dpi comes to about 10.1, a tab. Exactly 7 is still a phone.
    const double diagonal = std::hypot(widthPixels / *dotsPerInch, heightPixels / *dotsPerInch);
    return diagonal > kLargestPhoneInches ? "tab" : "phone";
}

void AnalyticsUserData::InitializeUserData() {
    // The clock is read once, so that all the cohort fields describe the same moment even around
    // midnight.
    const engine::DateTime now = UtcNowProvider::Shared().time();
    const platform::Device& device = engine::Use<platform::Device>();
    // With the last session set to now, a first session on the same day does not count as a
    // further active day: activeDaysAfterInstall stays 0 and sessionDuringDayCount becomes 1.
    lastSessionDateTime = cohortDateTime = AnalyticsTime::ToTicks(now);
    appName = platform::Device::ProductName();
    cohortDay = AnalyticsTime::Day(now);
    cohortDayNumber = now.DayOfYear();
    cohortYearNumber = now.Year();
    cohortWeekday = AnalyticsTime::Weekday(now);
    cohortWeekNumber = AnalyticsTime::WeekOfYear(now);
    startVersion = appVersion = platform::Device::AppVersion();
    deviceId = device.UniqueId();
    deviceType = DeviceType(engine::Screen::Width(), engine::Screen::Height(), device.ScreenDpi());
    activeDaysAfterInstall = 0;
    timeSpentInGame = 0;
    // Makes the next StartSession raise the first-launch event, after which it clears the flag.
    isNewUser = true;
    installParamChanged.clear();
}

bool AnalyticsUserData::IsValid() const {
    // The flag in each pair is true when the check fails. A record that was never initialized
    // fails, as its texts are empty and its cohort numbers 0, while a session count of 0 passes
    // because no session may have begun yet.
    const std::pair<bool, std::string> checks[] = {
        {IsBlank(appName), "appName is invalid"},
        {IsBlank(deviceId), "deviceId is invalid"},
        {IsBlank(cohortDay), "cohortDay is invalid"},
        {IsBlank(startVersion), "startVersion is invalid"},
        {cohortDayNumber <= 0, "cohortDayNumber is invalid"},
        {cohortYearNumber <= 0, "cohortYearNumber is invalid"},
        {IsBlank(appVersion), "appVersion is invalid"},
        {IsBlank(deviceType), "deviceType is invalid"},
        {sessionCount < 0, fmt::format("session is invalid :: {}", sessionCount)},
        {timeSpentInGame < 0, fmt::format("timeSpentInGame is invalid :: {}", timeSpentInGame)},
    };
    // Stops at the first failure, so a record with several faults logs just one.
    for (const auto& [failed, message] : checks) {
        if (failed) {
            AnalyticsDebug::LogError("{}", message);
            return false;
        }
    }
    return true;
}

// Every key is added even when its value is empty, as idfa_gaid is until it has been set.
// AddDistinct throws if another tracker has already put one of these keys into the same map.
void AnalyticsUserData::Populate(AnalyticsData& userData) const {
    AddDistinct(userData, "app", appName);
    AddDistinct(userData, "uuid", deviceId);
    AddDistinct(userData, "idfa_gaid", idfa_gaid);
    AddDistinct(userData, "cohort_day", cohortDay);
    AddDistinct(userData, "cohort_day_number", cohortDayNumber);
    AddDistinct(userData, "cohort_year_number", cohortYearNumber);
    AddDistinct(userData, "cohort_weekday", cohortWeekday);
    AddDistinct(userData, "cohort_week_number", cohortWeekNumber);
    AddDistinct(userData, "start_version", startVersion);
    AddDistinct(userData, "device_type", deviceType);
    AddDistinct(userData, "app_version", appVersion);
    AddDistinct(userData, "session", sessionCount);
    AddDistinct(userData, "days_after_install", daysAfterInstall);
    AddDistinct(userData, "active_days_after_install", activeDaysAfterInstall);
    AddDistinct(userData, "time_spent_in_game", timeSpentInGame);
    AddDistinct(userData, "install_parameters_updated", installParamChanged);
    AddDistinct(userData, "analytics_module_version", std::string(kModuleVersion));
}

std::string AnalyticsUserData::Describe() const {
    // The time labelled lastLoginDateTime is the start of the latest session. The JSON at the end
    // also shows the fields that the lines above leave out.
    return fmt::format(
        "[UserData] lastLoginDateTime:{}\n"
        "appName:{} | deviceId:{} | cohortDay:{} | cohortDayNumber:{} | cohortYearNumber:{} | startVersion:{}\n"
        "appVersion:{} | deviceType:{} | session:{} | daysAfterInstall:{} | timeSpentInGame:{}\n\n{}",
        AnalyticsTime::FromTicks(lastSessionDateTime).ToString(), appName, deviceId, cohortDay, cohortDayNumber,
        cohortYearNumber, startVersion, appVersion, deviceType, sessionCount, daysAfterInstall, timeSpentInGame,
        ToJson());
}

engine::DateTime AnalyticsUserData::LastPausedTime() const {
    // StartSession clears only the flag, so pauseSessionDateTime may still hold an earlier
    // session's pause; it must not be read without checking hasPausedTime.
    return AnalyticsTime::FromTicks(hasPausedTime ? pauseSessionDateTime : lastSeen);
}

}  // namespace frizo
