/*
 * Keeps the game's estimate of server time, and runs alarms against it. Awake starts the clock
 * from the device's time, and each answered ping corrects it through PONG. One routine does both
 * periodic jobs: it starts a ping, then checks the alarms several times before the next. Alarms
 * sit in a map sorted by due time, so the due ones are always at its front.
 */
#include "game/server/sync_time_manager.h"

#include "engine/core/guarded.h"
#include "game/server/connection_state.h"
#include "game/server/network_manager.h"

namespace frizo {
namespace {

constexpr float kAlarmPassSeconds = 5;
// Six passes of five seconds put about 30 seconds between pings.
constexpr int kAlarmPassesPerPing = 6;
constexpr std::chrono::hours kGameDayOffset{ServerSyncTimeManager::timeZone};
constexpr std::chrono::hours kKoreaOffset{9};

// Counts by the wall clock, not by frames, of which there are none while the app is suspended. Setting the device's
// clock back does not turn this one back.
class ServerClock : public Service {
  public:
    void Anchor(int64_t serverTime) {
        serverTimeDt = serverTime;
        deviceTime = Time::WallClockMs();
    }

    // Moves the anchor forward at every reading, so a clock set back costs only the time since the
    // last one. Anchored at 1000 with the device at 500, a reading at 800 gives 1300. If the
    // device then drops to 200, the difference counts as 0, the result stays 1300, and counting
    // goes on from 200.
    int64_t Now() {
        if (deviceTime) {
            Anchor(serverTimeDt + std::max<int64_t>(0, Time::WallClockMs() - *deviceTime));
        }
        return serverTimeDt;
    }

  private:
    int64_t serverTimeDt = 0;
    std::optional<int64_t> deviceTime;  // When serverTimeDt was right.
};

}  // namespace

COMPONENT(ServerSyncTimeManager) {}

void ServerSyncTimeManager::Awake() {
    Use<ServerClock>().Anchor(Time::WallClockMs());
}

DateTime ServerSyncTimeManager::GetSyncTime() {
    return DateTime::FromUnixMs(Use<ServerClock>().Now());
}

DateTime ServerSyncTimeManager::GetSyncTimeEST() {
    return GetSyncTime() + kGameDayOffset;
}

DateTime ServerSyncTimeManager::GetSyncTimeKST() {
    return GetSyncTime() + kKoreaOffset;
}

// The offset is negative, so 02:00 UTC on 10 March 2024 becomes 21:00 on the 9th: (2024 * 100 + 3)
// * 100 + 9 = 20240309.
int ServerSyncTimeManager::DayNumber(int64_t unixMs) {
    const DateTime day = DateTime::FromUnixMs(unixMs) + kGameDayOffset;
    return (day.Year() * 100 + day.Month()) * 100 + day.Day();
}

int64_t ServerSyncTimeManager::SetAlarm(DateTime when, const Object* owner, std::function<void()> action) {
    const int64_t key = when.UnixMs();
    // Alarms for the same millisecond share a key and keep the order in which they were set.
    // Without an owner, the manager itself is entered as the owner.
    alarms[key].push_back({owner ? owner : this, std::move(action)});
    LogDebug("SetAlarm = {}, UTC = {}, EST = {}, KST = {}", key, when.ToString("HH:mm:ss"),
             (when + kGameDayOffset).ToString("HH:mm:ss"), (when + kKoreaOffset).ToString("HH:mm:ss"));
    return key;
}

void ServerSyncTimeManager::OffAlarm(int64_t key, const Object* owner) {
    // Looking up a missing key with [] would insert an empty list.
    if (!alarms.contains(key)) {
        return;
    }
    std::vector<Alarm>& actions = alarms[key];
    const auto last =
        std::find_if(actions.rbegin(), actions.rend(), [owner](const Alarm& alarm) { return alarm.owner == owner; });
    if (last != actions.rend()) {
        // base() points one past the element that the reverse search found, hence the step back.
        actions.erase(std::prev(last.base()));
    }
    LogDebug("OffAlarm = {}", key);
}

void ServerSyncTimeManager::StartPingCheck() {
    // Ends an earlier loop, so that a second call does not double the pings.
    StopRoutine(pingLoop);
    pingLoop = StartRoutine(PingLoop());
}

void ServerSyncTimeManager::PONG(const std::optional<PingResponse>& answer) {
    if (!answer) {
        return;
    }
    if (FrizoConnectionState::ForcedOfflineMode()) {
        LogError("[PONG]Network Restored");
        FrizoConnectionState::SetForcedOfflineMode(false);
    }
    Use<ServerClock>().Anchor(answer->ts);
    LogDebug("{} = {} , UTC = {}", answer->message, answer->ts, GetSyncTime().ToString("HH:mm:ss"));
}

Routine ServerSyncTimeManager::PingLoop() {
    for (;;) {
        co_await While(FrizoConnectionState::IsCheckNetworkOff);
        // Forced offline mode still pings, because the answer is what lifts it in PONG.
        if (!FrizoConnectionState::IsAirplaneMode() || FrizoConnectionState::ForcedOfflineMode()) {
            // Runs as a routine of its own, so a slow answer does not hold up the alarms.
            StartRoutine(FrizoNetworkManager::Instance()->PING(
                Bind([this](const std::optional<PingResponse>& answer) { PONG(answer); })));
        }
        for (int pass = 0; pass < kAlarmPassesPerPing; ++pass) {
            RunDueAlarms();
            co_await Seconds(kAlarmPassSeconds);
        }
    }
}

// The due ones are taken out first, so that an action may set the next alarm.
void ServerSyncTimeManager::RunDueAlarms() {
    // upper_bound finds the first key above now, so an alarm set for exactly this millisecond is
    // due.
    const auto firstLater = alarms.upper_bound(NowMs());
    const std::map due(alarms.begin(), firstLater);
    alarms.erase(alarms.begin(), firstLater);
    for (const auto& [key, actions] : due) {
        for (const Alarm& alarm : actions) {
            if (alarm.owner) {
                Guarded(alarm.owner.Get(), "an alarm", alarm.action);
            }
        }
    }
}

}  // namespace frizo
