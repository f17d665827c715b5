/*
 * Moves the user's stored record from one session to the next and reports each change as an event.
 * A start first closes a session that an earlier run left open, then updates the counters and
 * announces the new one. A pause only notes the time; the return compares it with the allowed
 * pause and either carries on or starts afresh. Play time is counted through m_logic, which does
 * nothing until StartSession ties it to the record.
 */
#include "game/analytics/module/analytics_module_tracker.h"

#include "game/analytics/module/analytics_module.h"
#include "platform/device/device.h"

namespace frizo {
namespace {

constexpr double kSecondsPerDay = 86'400;

bool IsAnotherDay(engine::DateTime a, engine::DateTime b) {
    // The year matters too: 5 January is day 5 of every year.
    return a.DayOfYear() != b.DayOfYear() || a.Year() != b.Year();
}

}  // namespace

REGISTER_TRACKER(AnalyticsModuleTracker);

void AnalyticsModuleTracker::OnBeforeTrackEvent(std::string_view eventName) {
    AnalyticsUserData& record = userData();
    if (!record.hasOpenSession) {
        AnalyticsDebug::LogError(
            "The event '{}' happened BEFORE Session Start! Please report this to the Core Team and try to find "
            "reproduction steps.",
            eventName);
    }
    // Noted at each event, as the closing time for a session that gets killed without a pause.
    record.lastSeen = AnalyticsTime::ToTicks(UtcNowProvider::Shared().time());
    record.Save();
}

void AnalyticsModuleTracker::StartSession(const ITimeProvider& now) {
    AnalyticsUserData& record = userData();
    const engine::DateTime time = now.time();
    // Takes the total so far as its base and counts this session from zero.
    m_logic = AnalyticsModuleTrackerLogic(&record);
    // Has to precede the changes below, because the closing event reports the old session's start
    // time and its number within the day.
    EndPreviousSessionIfAppropriate(true, now);
    // From here on the last time in the background is this session's own, so that a session killed in the
    // foreground is not ended at a pause of an earlier one.
    record.hasPausedTime = false;
    // Set before the events below are raised, since routing holds events back while no session is
    // open.
    record.hasOpenSession = true;
    ++record.sessionCount;
    // Compares with the start of the previous session, so lastSessionDateTime may be overwritten
    // only after this.
    if (IsAnotherDay(time, AnalyticsTime::FromTicks(record.lastSessionDateTime))) {
        ++record.activeDaysAfterInstall;
        record.sessionDuringDayCount = 1;
    } else {
        ++record.sessionDuringDayCount;
    }
    // Counts full 24-hour spans, not calendar days: an install at 23:00 and a session at 22:00 the
    // next day give 82,800 / 86,400, cut to 0.
    record.daysAfterInstall =
        record.cohortDateTime > 0
            ? static_cast<int>(TotalSeconds(time - AnalyticsTime::FromTicks(record.cohortDateTime)) / kSecondsPerDay)
            : 0;
    record.lastSessionDateTime = AnalyticsTime::ToTicks(time);
    record.appVersion = platform::Device::AppVersion();
    if (record.isNewUser) {
        TrackEvent("LAUNCH_FIRST_TIME", nullptr, ETrackingEndpoint::AMPLITUDE);
        record.isNewUser = false;
    }
    eventData.clear();
    eventData.emplace("session_during_day", record.sessionDuringDayCount);
    TrackEvent("LAUNCH_SESSION_STARTED", &eventData, ETrackingEndpoint::AMPLITUDE);
    record.Save();
}

void AnalyticsModuleTracker::EndPreviousSessionIfAppropriate(bool bypass, const ITimeProvider& now) {
    const AnalyticsUserData& record = userData();
    if (!record.hasOpenSession) {
        return;
    }
    const engine::DateTime lastPaused = record.LastPausedTime();
    const double pauseSeconds = TotalSeconds(now.time() - lastPaused);
    // The limit itself still keeps the session: with 300, a pause of 300 seconds goes on and one
    // of 301 ends it.
    if (bypass || pauseSeconds > AnalyticsModule::settings().maxSessionPauseTime) {
        // Ends at the moment the user left, so the time away is not counted into session_time.
        EndSession(CustomTimeProvider(lastPaused));
    }
}

void AnalyticsModuleTracker::EndSession(const ITimeProvider& at) {
    AnalyticsUserData& record = userData();
    AnalyticsData data;
    data.emplace("session_time", TotalSeconds(at.time() - AnalyticsTime::FromTicks(record.lastSessionDateTime)));
    data.emplace("session_during_day", record.sessionDuringDayCount);
    // Raised while the session still counts as open; after the flag is cleared, routing would hold
    // it until the next session.
    TrackEvent("LAUNCH_SESSION_COMPLETED", &data, ETrackingEndpoint::AMPLITUDE);
    record.hasOpenSession = false;
    record.Save();
}

void AnalyticsModuleTracker::ResumeSession(const ITimeProvider& now) {
    EndPreviousSessionIfAppropriate(false, now);
    if (!userData().hasOpenSession) {
        StartSession(now);
    }
}

void AnalyticsModuleTracker::PauseSession(const ITimeProvider& now) {
    AnalyticsUserData& record = userData();
    record.pauseSessionDateTime = AnalyticsTime::ToTicks(now.time());
    record.hasPausedTime = true;
    record.Save();
}

void AnalyticsModuleTracker::OnApplicationQuit() {
    AnalyticsDebug::Log("{} :: {} = {}", "OnApplicationQuit", "hasOpenSession", userData().hasOpenSession);
    EndSession(UtcNowProvider::Shared());
}

void AnalyticsModuleTracker::UpdateTimeSpentInGame(float deltaSeconds) {
    if (!m_logic.m_userData) {
        return;
    }
    // The fraction stays in the float and whole seconds go to the record: a base of 120 and 3.75
    // seconds give 123. Nothing is saved here, so the total reaches storage with the record's next
    // save.
    m_logic.m_internalTimeSpentInGame += deltaSeconds;
    m_logic.m_userData->timeSpentInGame =
        m_logic.m_timeSpentInGameOnSessionStart + static_cast<int>(m_logic.m_internalTimeSpentInGame);
}

void AnalyticsModuleTracker::OnInstallParametersReceived() {
    AnalyticsUserData& record = userData();
    // Written before the events are raised, so that the user data sent with them already has the
    // day.
    record.installParamChanged = AnalyticsTime::Day(UtcNowProvider::Shared().time());
    record.Save();
    TrackEvent("INSTALL_PARAMETERS_RECEIVED", nullptr, ETrackingEndpoint::AMPLITUDE);
    TrackEvent("INSTALL_PARAMETERS_RECEIVED", nullptr, ETrackingEndpoint::ADJUST);
}

}  // namespace frizo
