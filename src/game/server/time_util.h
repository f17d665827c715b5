#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/foundation/prelude.h"

namespace engine {
class Widget;
}  // namespace engine

namespace frizo {

// Conversions and readings of the server clock, and two small tweens that a routine can wait for.
class FrizoUtil {
  public:
    using Curve = std::function<float(float)>;

    struct DateHour {
        std::string date;
        std::string hour;
    };

    // The date-time is taken as UTC, whatever it holds.
    static constexpr int64_t ConvertToUnixTimestamp(DateTime time) { return time.UnixMs(); }
    static constexpr DateTime ConvertFromUnixTimestamp(int64_t milliseconds) {
        return DateTime::FromUnixMs(milliseconds);
    }

    // The server's now in the device's time zone, and that plus some seconds.
    static DateTime CurrentLocalUtcTime();
    static DateTime GetUtcTime(int seconds);
    static DateTime GetEndTime(int seconds) { return GetUtcTime(seconds); }

    // Whole seconds until `end`, in unscaled seconds since the start of the run.
    static TimeSpan GetRemainTimeSpan(float end);
    // Until `end`, in the device's time zone.
    static TimeSpan GetRemainTimeSpan(DateTime end);

    // The date as month/day/year and the hour of the 12-hour clock: of a time, of now plus some hours, or of a day in
    // that same form plus some hours. A day that cannot be read gives empty texts.
    static DateHour GetDateHourString(bool toLocal, DateTime time);
    static DateHour GetDateHourString(bool toLocal, int hour);
    static DateHour GetDateHourString(bool toLocal, std::string_view day, int hour = 0);

    static Routine Co_StartChangeAlpha(Handle<Widget> widget, float from, float to, float duration, Curve curve = {},
                                       std::function<void()> onEnd = {});
    static Routine Co_StartChangeWorldPos(Handle<Node> node, Vec2 from, Vec2 to, float duration, Curve curve = {},
                                          bool realTime = false, std::function<void()> onEnd = {});
};

}  // namespace frizo
