#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "game/foundation/basics/singleton.h"

namespace frizo {

struct PingResponse;

// The clock of every timed rule: the server's last time stamp plus what has passed on the device since. It pings the
// server every half minute, and runs the alarms that others set for a server time.
class ServerSyncTimeManager : public SingletonMono<ServerSyncTimeManager> {
  public:
    // Hours from UTC of the clock by which the game's days turn. It has no daylight saving.
    static constexpr int timeZone = -5;

    static void Describe(Schema<ServerSyncTimeManager>& schema);

    // UTC. Until the manager has woken it is 1970-01-01.
    static DateTime GetSyncTime();
    static DateTime GetSyncTimeEST();
    static DateTime GetSyncTimeKST();
    // GetSyncTime in Unix milliseconds, to compare with the server's time stamps.
    static int64_t NowMs() { return GetSyncTime().UnixMs(); }
    // The game's day, at UTC-5, as the number yyyymmdd: today's, and that of a time stamp.
    static int Today() { return DayNumber(NowMs()); }
    static int DayNumber(int64_t unixMs);

    // Runs the action once, within five seconds after `when` (UTC), unless its owner is gone. Returns the alarm's key.
    int64_t SetAlarm(DateTime when, const Object* owner, std::function<void()> action);
    // Takes back the action that this owner last set under the key.
    void OffAlarm(int64_t key, const Object* owner);

    void StartPingCheck();
    void PONG(const std::optional<PingResponse>& answer);

    void Awake() override;

  private:
    struct Alarm {
        Handle<const Object> owner;
        std::function<void()> action;
    };

    Routine PingLoop();
    void RunDueAlarms();

    std::map<int64_t, std::vector<Alarm>> alarms;
    RoutineId pingLoop = RoutineId::None;
};

}  // namespace frizo
