#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using TimeSpan = std::chrono::milliseconds;

// A calendar date and time of day, to the millisecond, with no time zone attached: whether it holds UTC or a shifted
// view is for its user to know. The default is 1970-01-01 00:00.
class DateTime {
  public:
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static constexpr DateTime FromUnixMs(int64_t milliseconds) {
        DateTime time;
        time.sinceEpoch = TimeSpan(milliseconds);
        return time;
    }
    // The first instant of the year 1.
    static DateTime Min() { return {1, 1, 1}; }
    // Nothing unless the text is a real date in exactly that pattern (see ToString).
    static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern);

    constexpr int64_t UnixMs() const { return sinceEpoch.count(); }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    // 0 is Sunday.
    int DayOfWeek() const;
    // 1 is the first of January.
    int DayOfYear() const;
    // Midnight at the start of this day.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return *this - Date(); }

    // These round to the nearest millisecond.
    DateTime AddSeconds(double seconds) const;
    DateTime AddHours(double hours) const { return AddSeconds(hours * 3600); }
    DateTime AddDays(double days) const { return AddHours(days * 24); }
    // Takes this as UTC and gives the same instant on the device's clock.
    DateTime ToLocalTime() const;

    // In the pattern, yyyy MM dd HH hh (1 to 12) mm ss and fff stand for the fields and all else for itself.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    constexpr DateTime operator+(TimeSpan span) const { return FromUnixMs(UnixMs() + span.count()); }
    constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr TimeSpan operator-(DateTime earlier) const { return sinceEpoch - earlier.sinceEpoch; }
    auto operator<=>(const DateTime&) const = default;

  private:
    TimeSpan sinceEpoch{0};
};

constexpr double TotalSeconds(TimeSpan span) {
    return std::chrono::duration<double>(span).count();
}

}  // namespace engine
