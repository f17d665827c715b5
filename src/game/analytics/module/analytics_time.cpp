/*
 * Converts times to and from the ticks kept in the records, derives the calendar numbers reported
 * for a user, and supplies the current time. Conversions go through Unix milliseconds, so finer
 * ticks are lost on reading.
 */
#include "game/analytics/module/analytics_time.h"

#include "engine/core/time.h"

namespace frizo {
namespace {

constexpr int64_t kUtcMark = int64_t{1} << 62;
constexpr int64_t kTickMask = kUtcMark - 1;
constexpr int64_t kTicksPerMillisecond = 10'000;
// Ticks from the year 1 to 1970.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
constexpr int kDaysPerWeek = 7;
constexpr int kSunday = 0;

}  // namespace

int64_t AnalyticsTime::ToTicks(engine::DateTime time) {
    return (time.UnixMs() * kTicksPerMillisecond + kUnixEpochTicks) | kUtcMark;
}

engine::DateTime AnalyticsTime::FromTicks(int64_t ticks) {
    // The mark has to be masked off before the subtraction, or it would count as part of the time.
    return engine::DateTime::FromUnixMs(((ticks & kTickMask) - kUnixEpochTicks) / kTicksPerMillisecond);
}

std::string AnalyticsTime::Day(engine::DateTime time) {
    return time.ToString("yyyy-MM-dd");
}

int AnalyticsTime::Weekday(engine::DateTime time) {
    const int day = time.DayOfWeek();
    return day == kSunday ? kDaysPerWeek : day;
}

int AnalyticsTime::WeekOfYear(engine::DateTime time) {
    const engine::DateTime firstOfJanuary(time.Year(), 1, 1);
    const int daysBeforeFirstMonday = Weekday(firstOfJanuary) - 1;
    // If 1 January is a Wednesday, two days precede it in its week: Sunday the 5th gives (4 + 2) /
    // 7 + 1 = 1, and Monday the 6th gives (5 + 2) / 7 + 1 = 2.
    return (time.DayOfYear() - 1 + daysBeforeFirstMonday) / kDaysPerWeek + 1;
}

const UtcNowProvider& UtcNowProvider::Shared() {
    static const UtcNowProvider shared;
    return shared;
}

engine::DateTime UtcNowProvider::time() const {
    return engine::DateTime::FromUnixMs(engine::Time::WallClockMs() + engine::Use<AnalyticsClockOffset>().milliseconds);
}

}  // namespace frizo
