#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text/date_time.h"

namespace frizo {

// Durations and large numbers as the countdowns and counters show them. Seconds given as a float lose their fraction.
class TextUtil {
  public:
    enum class TimeUnit { Millisecond, Second, Minute, Hour, Day, Week, Month, Year };

    static constexpr double DaysInAWeek = 7;
    static constexpr double DaysInAMonth = 30.436875;
    static constexpr double DaysInAYear = 365.2425;

    // One component of the duration: at least two digits up to the hours, plain digits for days.
    static std::string GetTimeStirngWithUnit(float seconds, TimeUnit unit);
    // One component, as on a clock. Days take all that is left, so the larger units are 0.
    static int GetUnitValue(engine::TimeSpan span, TimeUnit unit);
    // The whole span in that unit.
    static int64_t GetUnitTotalValue(engine::TimeSpan span, TimeUnit unit);
    static TimeUnit GetMaxUnit(engine::TimeSpan span);
    // Only seconds, minutes, hours and days have a word.
    static std::string GetUnitText(TimeUnit unit);

    // The `precision` largest components that are not zero, as in "2d 5h"; "0s" when there is none.
    static std::string GetTimeString(engine::TimeSpan span, std::string_view suffix = {},
                                     TimeUnit minUnit = TimeUnit::Second, TimeUnit maxUnit = TimeUnit::Day,
                                     int precision = 2);
    static std::string GetTimeString(float seconds, std::string_view suffix = {}, TimeUnit minUnit = TimeUnit::Second,
                                     TimeUnit maxUnit = TimeUnit::Day, int precision = 2);

    static std::string GetTimeDay(engine::TimeSpan span);
    static std::string GetTimeMonth(engine::TimeSpan span);
    static std::string GetTimeYear(engine::TimeSpan span);
    // Like a clock of 1 to 3 fields, the last the seconds. Throws std::invalid_argument for another precision.
    static std::string GetTimeNumber(engine::TimeSpan span, int precision, std::string_view suffix = {});
    // As in "1.23K". Empty for 0.
    static std::string GetAbreviation(int number);
};

}  // namespace frizo
