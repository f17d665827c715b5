/*
 * Splits durations into clock components, words them, and shortens large numbers. Each unit has a
 * table row with its length in milliseconds and the count at which it carries into the next.
 * GetUnitTotalValue divides by the length, and GetUnitValue reduces that total to one component.
 * The worded and clock-like strings are built from these two, with the words taken from the
 * language table.
 */
#include "game/foundation/localization/text_util.h"

#include <array>
#include <stdexcept>

#include "game/foundation/localization/localization.h"

namespace frizo {
namespace {

using TimeUnit = TextUtil::TimeUnit;

constexpr double kDayMs = 86'400'000;

struct Unit {
    double milliseconds;
    int countInNext;  // 0 where a clock does not carry over.
    std::string_view wordKey;
};

// In the order of TimeUnit.
constexpr std::array<Unit, 8> kUnits = {{
    {1, 1000, ""},
    {1000, 60, "Frizo_Time_Second"},
    {60'000, 60, "Frizo_Time_Minute"},
    {3'600'000, 24, "Frizo_Time_Hour"},
    {kDayMs, 0, "Frizo_Time_Day"},
    {kDayMs * TextUtil::DaysInAWeek, 0, ""},
    {kDayMs * TextUtil::DaysInAMonth, 0, ""},
    {kDayMs * TextUtil::DaysInAYear, 0, ""},
}};

// Largest first, because GetAbreviation takes the first size that fits; with 1000 in front,
// millions would be shown in K.
constexpr std::pair<int, const char*> kAbbreviations[] = {{1'000'000'000, "B"}, {1'000'000, "M"}, {1000, "K"}};

// Throws std::out_of_range for a number that is no unit.
const Unit& UnitOf(TimeUnit unit) {
    return kUnits.at(static_cast<size_t>(unit));
}

// Millisecond gives -1, which is no unit but compares below all of them. That is what ends the
// loop in GetTimeString when minUnit is Millisecond.
TimeUnit Smaller(TimeUnit unit) {
    return static_cast<TimeUnit>(static_cast<int>(unit) - 1);
}

TimeSpan WholeSeconds(float seconds) {
    // The cast cuts toward zero, so 59.9 becomes 59 seconds.
    return std::chrono::seconds(static_cast<int64_t>(seconds));
}

// Arabic too keeps the number before its word and the largest part first: labels lay right-to-left text out from the
// right themselves.
std::string WordedPart(int value, TimeUnit unit) {
    return Format("{0}{1}", value, TextUtil::GetUnitText(unit));
}

}  // namespace

std::string TextUtil::GetTimeStirngWithUnit(float seconds, TimeUnit unit) {
    return FormatNumber(GetUnitValue(WholeSeconds(seconds), unit), unit < TimeUnit::Day ? "D2" : "D");
}

int TextUtil::GetUnitValue(TimeSpan span, TimeUnit unit) {
    // The units above Day have a countInNext of 0, so the remainder below would divide by zero
    // without this return.
    if (unit > TimeUnit::Day) {
        return 0;
    }
    const int64_t total = GetUnitTotalValue(span, unit);
    // For 50 hours, Day gives 2 and Hour gives 50 % 24 = 2.
    return static_cast<int>(unit == TimeUnit::Day ? total : total % UnitOf(unit).countInNext);
}

int64_t TextUtil::GetUnitTotalValue(TimeSpan span, TimeUnit unit) {
    // Cuts toward zero: 1999 ms are 1 whole second.
    return static_cast<int64_t>(static_cast<double>(span.count()) / UnitOf(unit).milliseconds);
}

// Walks down from Year to the first unit that fits at least once, so 10 days give Week. A zero or
// negative span ends at Millisecond.
TimeUnit TextUtil::GetMaxUnit(TimeSpan span) {
    TimeUnit unit = TimeUnit::Year;
    while (unit > TimeUnit::Millisecond && GetUnitTotalValue(span, unit) < 1) {
        unit = Smaller(unit);
    }
    return unit;
}

std::string TextUtil::GetUnitText(TimeUnit unit) {
    const std::string_view key = UnitOf(unit).wordKey;
    return key.empty() ? std::string() : Localized(Contents, key);
}

std::string TextUtil::GetTimeString(TimeSpan span, std::string_view suffix, TimeUnit minUnit, TimeUnit maxUnit,
                                    int precision) {
    std::vector<std::string> parts;
    // Components of zero are skipped and do not count towards the precision. With the defaults,
    // 90,061 seconds give 1 day and 1 hour and stop there, while 86,405 seconds give 1 day and 5
    // seconds.
    for (TimeUnit unit = maxUnit; unit >= minUnit && std::ssize(parts) < precision; unit = Smaller(unit)) {
        if (const int value = GetUnitValue(span, unit); value > 0) {
            parts.push_back(WordedPart(value, unit));
        }
    }
    // Also reached by negative spans, as only components above 0 are kept. The suffix is not added
    // here.
    if (parts.empty()) {
        return WordedPart(0, minUnit);
    }
    return Join(parts, " ").append(suffix);
}

std::string TextUtil::GetTimeString(float seconds, std::string_view suffix, TimeUnit minUnit, TimeUnit maxUnit,
                                    int precision) {
    return GetTimeString(WholeSeconds(seconds), suffix, minUnit, maxUnit, precision);
}

std::string TextUtil::GetTimeDay(TimeSpan span) {
    return std::to_string(GetUnitValue(span, TimeUnit::Day));
}

std::string TextUtil::GetTimeMonth(TimeSpan span) {
    return std::to_string(GetUnitValue(span, TimeUnit::Month));
}

std::string TextUtil::GetTimeYear(TimeSpan span) {
    return std::to_string(GetUnitValue(span, TimeUnit::Year));
}

std::string TextUtil::GetTimeNumber(TimeSpan span, int precision, std::string_view suffix) {
    const int minutes = GetUnitValue(span, TimeUnit::Minute);
    const int seconds = GetUnitValue(span, TimeUnit::Second);
    // The first field takes the whole total, so nothing is lost when there are fewer fields: 3725
    // seconds show as "3725", "62:05" or "01:02:05".
    switch (precision) {
        case 1:
            return Format("{0:#00}{1}", GetUnitTotalValue(span, TimeUnit::Second), suffix);
        case 2:
            return Format("{0:#00}:{1:00}{2}", GetUnitTotalValue(span, TimeUnit::Minute), seconds, suffix);
        case 3:
            return Format("{0:#00}:{1:00}:{2:00}{3}", GetUnitTotalValue(span, TimeUnit::Hour), minutes, seconds,
                          suffix);
        default:
            throw std::invalid_argument("Unexpected Case");
    }
}

std::string TextUtil::GetAbreviation(int number) {
    for (const auto& [size, letter] : kAbbreviations) {
        if (number >= size) {
            // The cast keeps the fraction that an integer division would drop: 2,500,000 becomes
            // "2.50M".
            return FormatNumber(static_cast<double>(number) / size, "F2") + letter;
        }
    }
    // Numbers below 1000, negative ones included, are written in full.
    return number == 0 ? std::string() : std::to_string(number);
}

}  // namespace frizo
