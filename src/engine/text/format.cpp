/*
 * Fills patterns with arguments and lays out numbers. FormatList copies plain text and passes what
 * stands between braces to FillPlace, which finds the argument and has ToText write it. A number
 * with a format goes on through ReadStyle, which reduces the format to a NumberStyle, and Styled,
 * which makes its digits, to Compose, which trims and pads them.
 */
#include "engine/text/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "engine/text/strings.h"

namespace engine {
namespace {

constexpr int kDefaultDecimals = 2;
constexpr int kGroupSize = 3;

struct NumberStyle {
    int minDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
};

// The format must not be empty, which ToText checks first. Named formats and pictures both end up
// as the same four settings.
NumberStyle ReadStyle(std::string_view format) {
    const std::optional<int> precision = ParseInt(format.substr(1));
    if (format[0] == 'D') {
        return {.minDigits = std::max(1, precision.value_or(1))};
    }
    if (format[0] == 'F' || format[0] == 'N') {
        const int decimals = std::max(0, precision.value_or(kDefaultDecimals));
        return {.minDecimals = decimals, .maxDecimals = decimals, .grouped = format[0] == 'N'};
    }
    const std::string_view whole = format.substr(0, format.find('.'));
    // Without a point, whole is the entire format, and the minimum keeps substr from starting past
    // the end and throwing.
    const std::string_view fraction = format.substr(std::min(whole.size() + 1, format.size()));
    // "#,##0.0#" gives at least one digit, one to two decimals, and grouping.
    return {.minDigits = static_cast<int>(std::ranges::count(whole, '0')),
            .minDecimals = static_cast<int>(std::ranges::count(fraction, '0')),
            .maxDecimals = static_cast<int>(fraction.size()),
            .grouped = Contains(whole, ",")};
}

// Lays out a number given as its digits before and after the point.
std::string Compose(bool negative, std::string whole, std::string fraction, const NumberStyle& style) {
    // Strips the sign and leading zeros. For "0" nothing else is found, so the whole text goes and
    // minDigits decides whether a zero shows.
    whole.erase(0, whole.find_first_not_of("-0"));
    // If the fraction is all zeros, npos + 1 wraps to 0 and everything is erased.
    fraction.erase(fraction.find_last_not_of('0') + 1);
    // A number that rounds to zero loses its minus: -0.4 in "F0" reads "0".
    const bool showsSign = negative && !(whole.empty() && fraction.empty());

    whole = fmt::format("{:0>{}}", whole, style.minDigits);
    fraction = fmt::format("{:0<{}}", fraction, style.minDecimals);
    // Going from the right keeps the places further left valid: 1234567 gets commas at 4 and then
    // at 1, giving "1,234,567". The signed size lets the count fall below zero for short numbers.
    for (auto at = std::ssize(whole) - kGroupSize; style.grouped && at > 0; at -= kGroupSize) {
        whole.insert(at, ",");
    }
    return fmt::format("{}{}{}{}", showsSign ? "-" : "", whole, fraction.empty() ? "" : ".", fraction);
}

// The digits come straight from the integer, so large values lose nothing by way of a double.
// Compose adds decimals if the style wants them, so 5 in "F2" is "5.00".
std::string Styled(int64_t number, const NumberStyle& style) {
    return Compose(number < 0, fmt::to_string(number), "", style);
}

std::string Styled(double number, const NumberStyle& style) {
    const double scale = std::pow(10.0, style.maxDecimals);
    // Rounding comes before printing because fmt takes exact halves to the even digit: 2.5 in "F0"
    // must give 3, not 2.
    const double rounded = std::round(number * scale) / scale;
    const std::vector<std::string> digits = Split(fmt::format("{:.{}f}", rounded, style.maxDecimals), '.');
    return Compose(number < 0, digits[0], digits.size() > 1 ? digits[1] : "", style);
}

// The text for what stands between a pair of braces: index[,width][:format].
std::optional<std::string> FillPlace(std::string_view place, std::initializer_list<FormatArgument> arguments) {
    const std::string_view head = place.substr(0, place.find(':'));
    const std::string_view format = place.substr(std::min(head.size() + 1, place.size()));
    const std::vector<std::string> numbers = Split(head, ',');
    const std::optional<int> index = ParseInt(Trim(numbers[0]));
    // No width means 0, which pads nothing, while a width that is not a number leaves this empty
    // and fails the place.
    const std::optional<int> width = numbers.size() > 1 ? ParseInt(Trim(numbers[1])) : 0;
    if (!index || !width || *index < 0 || *index >= std::ssize(arguments)) {
        return std::nullopt;
    }
    const std::string text = arguments.begin()[*index].ToText(format);
    // A negative width pads on the right: 7 in "{0,-3}" is followed by two spaces, in "{0,3}"
    // preceded by them.
    return *width < 0 ? fmt::format("{:<{}}", text, -*width) : fmt::format("{:>{}}", text, *width);
}

}  // namespace

std::string FormatArgument::ToText(std::string_view numberFormat) const {
    return std::visit(
        [numberFormat]<class T>(T held) {
            if constexpr (std::is_arithmetic_v<T>) {
                // Without a format fmt writes the shortest text that reads back as the same value.
                // A float is held as a float for this, so 0.1f gives "0.1" and not the longer
                // digits of its double.
                return numberFormat.empty() ? fmt::to_string(held) : Styled(held, ReadStyle(numberFormat));
            } else {
                return std::string(held);
            }
        },
        value);
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string text;
    for (std::string_view rest = pattern; !rest.empty();) {
        // Doubled braces are tested before places, so "{{0}}" becomes "{0}" and takes no argument.
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += rest[0];
            rest.remove_prefix(2);
            continue;
        }
        if (rest[0] == '{') {
            const size_t close = rest.find('}');
            const auto filled = close == rest.npos ? std::nullopt : FillPlace(rest.substr(1, close - 1), arguments);
            if (filled) {
                text += *filled;
                rest.remove_prefix(close + 1);
                continue;
            }
            LogFailure("The pattern \"{}\" does not fit its {} argument(s)", pattern, arguments.size());
        }
        // After a failed place just its opening brace is copied here. The following rounds copy
        // the rest, so the place appears as written.
        text += rest[0];
        rest.remove_prefix(1);
    }
    return text;
}

}  // namespace engine
