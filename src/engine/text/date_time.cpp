/*
 * Converts between a time counted from the start of 1970 and calendar fields, and between times
 * and text. FieldsOf splits a time into an array indexed by Field, which the getters and ToString
 * read. ForEachField finds the fields named in a pattern, for ToString to fill in and for Parse to
 * cut out. Each field is as wide in the text as its name is in the pattern, so both use the same
 * places, and Parse can check itself by printing its result.
 */
#include "engine/text/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>

#include "engine/core/parse.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

enum Field { kYear, kMonth, kDay, kHour, kClockHour, kMinute, kSecond, kMillisecond, kFieldCount };
// Must keep the order of Field, which indexes this array and Fields. Case matters: "MM" is the
// month and "mm" the minute.
constexpr std::array<std::string_view, kFieldCount> kFieldPatterns = {"yyyy", "MM", "dd", "HH",
                                                                      "hh",   "mm", "ss", "fff"};
using Fields = std::array<int, kFieldCount>;

chrono::sys_days DayOf(DateTime time) {
    // Floor, not truncation, puts times before 1970 on their own day: -1 ms falls on 31 December
    // 1969, not on 1 January 1970.
    return chrono::sys_days(chrono::floor<chrono::days>(TimeSpan(time.UnixMs())));
}

// The values are listed in the order of Field. make12 turns hour 0 into 12 and hour 13 into 1.
Fields FieldsOf(DateTime time) {
    const chrono::year_month_day date(DayOf(time));
    const chrono::hh_mm_ss clock(time.TimeOfDay());
    const int hour = static_cast<int>(clock.hours().count());
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            hour,
            static_cast<int>(chrono::make12(clock.hours()).count()),
            static_cast<int>(clock.minutes().count()),
            static_cast<int>(clock.seconds().count()),
            static_cast<int>(clock.subseconds().count())};
}

// Calls `visit` with each field that the pattern names, and with its place in the pattern.
template <class Visit>
void ForEachField(std::string_view pattern, Visit visit) {
    for (int field = 0; field < kFieldCount; ++field) {
        const std::string_view name = kFieldPatterns[field];
        // The search goes on behind each match, so a field named twice is visited twice.
        for (size_t at = pattern.find(name); at != pattern.npos; at = pattern.find(name, at + name.size())) {
            visit(field, at, name.size());
        }
    }
}

}  // namespace

// Days and clock values past their range carry over: hour 25 is 1:00 on the next day, and 30
// February 2023 is 2 March. The month does not carry and must be from 1 to 12.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : sinceEpoch(chrono::sys_days(chrono::year(year) / month / day).time_since_epoch() + chrono::hours(hour) +
                 chrono::minutes(minute) + chrono::seconds(second)) {}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern) {
    if (text.size() != pattern.size()) {
        return std::nullopt;
    }
    // Fields that the pattern does not name keep these values, and the clock starts at zero.
    Fields fields = {1970, 1, 1};
    ForEachField(pattern, [&](int field, size_t at, size_t length) {
        // A clock hour is taken as the hour of the day, so "03" is 3:00 and "12" is noon. "15"
        // would print as "03" and is refused.
        fields[field == kClockHour ? kHour : field] = ParseInt(text.substr(at, length)).value_or(0);
    });
    if (fields[kMonth] < 1 || fields[kMonth] > 12) {
        return std::nullopt;
    }
    // Takes values out of range and lets them carry over: "2023-02-30" becomes 2 March, prints as
    // "2023-03-02" and so differs from the text.
    const DateTime time =
        DateTime(fields[kYear], fields[kMonth], fields[kDay], fields[kHour], fields[kMinute], fields[kSecond]) +
        TimeSpan(fields[kMillisecond]);
    // Anything that is out of range or no digit prints differently.
    return time.ToString(pattern) == text ? std::optional(time) : std::nullopt;
}

int DateTime::Year() const {
    return FieldsOf(*this)[kYear];
}

int DateTime::Month() const {
    return FieldsOf(*this)[kMonth];
}

int DateTime::Day() const {
    return FieldsOf(*this)[kDay];
}

int DateTime::Hour() const {
    return FieldsOf(*this)[kHour];
}

int DateTime::Minute() const {
    return FieldsOf(*this)[kMinute];
}

int DateTime::Second() const {
    return FieldsOf(*this)[kSecond];
}

int DateTime::DayOfWeek() const {
    // Counts from Sunday as 0 to Saturday as 6.
    return static_cast<int>(chrono::weekday(DayOf(*this)).c_encoding());
}

int DateTime::DayOfYear() const {
    // The distance from 1 January is 0 on that day itself, hence the 1: 1 February gives 31 + 1 =
    // 32.
    return static_cast<int>((DayOf(*this) - DayOf(DateTime(Year(), 1, 1))).count()) + 1;
}

DateTime DateTime::Date() const {
    return DateTime() + DayOf(*this).time_since_epoch();
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Rounds to the nearest millisecond: 0.0006 seconds add 1 ms, 0.0004 add none.
    return *this + TimeSpan(std::llround(seconds * 1000));
}

DateTime DateTime::ToLocalTime() const {
    const std::time_t seconds = chrono::floor<chrono::seconds>(sinceEpoch).count();
    std::tm local{};
    // Shifts the time by the zone's offset at that moment, so that its fields read as the local
    // clock: with 3600 seconds, 12:00 becomes 13:00. Converting the result again would shift it
    // twice. If the lookup fails, the time stays as it is.
    return localtime_r(&seconds, &local) ? *this + chrono::seconds(local.tm_gmtoff) : *this;
}

std::string DateTime::ToString(std::string_view pattern) const {
    const Fields fields = FieldsOf(*this);
    std::string text(pattern);
    ForEachField(pattern, [&](int field, size_t at, size_t length) {
        // The places come from `pattern`, and each replacement is as long as what it replaces, so
        // later places stay right. Short numbers are padded with zeros, as 7 ms to "007", and
        // longer ones are cut to their first characters.
        text.replace(at, length, fmt::format("{:0{}}", fields[field], length), 0, length);
    });
    return text;
}

}  // namespace engine
