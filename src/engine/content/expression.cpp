/*
 * Works out the small expressions in attribute texts, keeping no state between calls. Substitute
 * expands what is nested inside a ${...} and passes the finished text to Evaluate, which looks for
 * a variable of that name before it tries arithmetic. Holds splits a condition at its loosest
 * operator and calls itself on the sides of "and" and "or". LoopRows cuts a list into rows and
 * leaves the splitting of a row to Words. Mistakes are thrown as ExpressionError without a source
 * position.
 */
#include "engine/content/expression.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>

namespace engine::markup {
namespace {

constexpr std::string_view kSpace = " \t\r\n";
constexpr double kRadiansPerDegree = std::numbers::pi / 180;

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kSpace);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// Accepts the text only when the number takes up all of it: "1.5" passes, while "1.5x", " 1" and
// "" give nullopt.
std::optional<double> ToNumber(std::string_view text) {
    double number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

double RequireNumber(std::string_view text) {
    const std::optional<double> number = ToNumber(Trim(text));
    if (!number) {
        throw ExpressionError(fmt::format("\"{}\" is not a number", text));
    }
    return *number;
}

// Keeps five decimals and cuts what is not needed: 2.5 goes from "2.50000" to "2.5", and 100 from
// "100.00000" through "100." to "100". The point stops the erasing, so zeros before it stay. A
// tiny negative number would end as "-0" and is written "0", which Holds takes as false.
std::string ToText(double number) {
    if (!std::isfinite(number)) {
        throw ExpressionError("the result is not a finite number");
    }
    std::string text = fmt::format("{:.5f}", number);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

const std::map<std::string_view, double (*)(double)> kUnaryFunctions = {
    {"sin", [](double x) { return std::sin(x * kRadiansPerDegree); }},
    {"cos", [](double x) { return std::cos(x * kRadiansPerDegree); }},
    {"floor", [](double x) { return std::floor(x); }},
    {"round", [](double x) { return std::round(x); }},
    {"sqrt", [](double x) { return std::sqrt(x); }},
    {"abs", [](double x) { return std::abs(x); }},
};

const std::map<std::string_view, double (*)(double, double)> kBinaryFunctions = {
    {"min", [](double a, double b) { return std::min(a, b); }},
    {"max", [](double a, double b) { return std::max(a, b); }},
    {"pow", [](double a, double b) { return std::pow(a, b); }},
};

// Evaluates one arithmetic expression by recursive descent.
class Arithmetic {
  public:
    Arithmetic(std::string_view text, const Variables& variables) : text(text), rest(text), variables(variables) {}

    double Evaluate() {
        const double value = Sum();
        if (!Trim(rest).empty()) {
            FailHere();
        }
        return value;
    }

  private:
    double Sum() {
        double value = Product();
        // Adding in a loop groups from the left: "10 - 4 - 3" becomes 6, then 3.
        while (const char sign = Take("+-")) {
            value += sign == '+' ? Product() : -Product();
        }
        return value;
    }

    double Product() {
        double value = Factor();
        while (const char sign = Take("*/%")) {
            const double other = Factor();
            value = sign == '*' ? value * other : sign == '/' ? value / other : std::fmod(value, other);
        }
        return value;
    }

    double Factor() {
        if (Take("-")) {
            return -Factor();
        }
        if (Take("(")) {
            return SumUpTo(")");
        }
        const std::string_view word = Word();
        // from_chars also reads words such as "inf" and "nan", so a word that starts with a letter
        // is kept from it and stays a name.
        if (const std::optional<double> number = std::isalpha(word.front()) ? std::nullopt : ToNumber(word)) {
            return *number;
        }
        if (Take("(")) {
            return Call(word);
        }
        const std::string* value = variables(word);
        if (!value) {
            throw ExpressionError(fmt::format("unknown variable \"{}\"", word));
        }
        return RequireNumber(*value);
    }

    double Call(std::string_view name) {
        if (kUnaryFunctions.contains(name)) {
            return kUnaryFunctions.at(name)(SumUpTo(")"));
        }
        if (!kBinaryFunctions.contains(name)) {
            throw ExpressionError(fmt::format("unknown function \"{}\"", name));
        }
        // Read in a statement of its own because C++ leaves the order of evaluating arguments
        // open, and both reads advance the same `rest`.
        const double first = SumUpTo(",");
        return kBinaryFunctions.at(name)(first, SumUpTo(")"));
    }

    double SumUpTo(std::string_view closing) {
        const double value = Sum();
        if (!Take(closing)) {
            FailHere();
        }
        return value;
    }

    // Expects no leading space, which holds because Factor calls Take first, and Take trims `rest`
    // even when it takes nothing.
    std::string_view Word() {
        const auto end =
            std::ranges::find_if_not(rest, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; });
        const std::string_view word(rest.begin(), end);
        if (word.empty()) {
            FailHere();
        }
        rest.remove_prefix(word.size());
        return word;
    }

    // Consumes and returns the next character if it is one of these; 0 otherwise.
    char Take(std::string_view characters) {
        rest = Trim(rest);
        if (rest.empty() || characters.find(rest.front()) == characters.npos) {
            return 0;
        }
        const char taken = rest.front();
        rest.remove_prefix(1);
        return taken;
    }

    [[noreturn]] void FailHere() const {
        throw ExpressionError(fmt::format("cannot read \"{}\" at \"{}\"", text, rest));
    }

    std::string_view text;
    std::string_view rest;
    const Variables& variables;
};

std::string Evaluate(std::string_view expression, const Variables& variables) {
    // The whole text is tried as a name first, so a variable's value comes back unchanged.
    // Arithmetic would refuse a value like "RED" and turn "007" into "7".
    const std::string* value = variables(Trim(expression));
    return value ? *value : ToText(Arithmetic(expression, variables).Evaluate());
}

// Starts at depth 1 because `from` lies just after an opening brace. In "${a${i}}" with from = 2
// the depth goes to 2 at index 4, back to 1 at 6 and to 0 at 7, which is returned.
size_t ClosingBrace(std::string_view text, size_t from) {
    int depth = 1;
    for (size_t i = from; i < text.size(); ++i) {
        depth += (text[i] == '{') - (text[i] == '}');
        if (depth == 0) {
            return i;
        }
    }
    throw ExpressionError(fmt::format("\"{}\" lacks a closing brace", text));
}

// Numbers compare by value, so "1" equals "1.0"; when either side is no number, only the same text
// is equal.
bool Equal(std::string_view a, std::string_view b) {
    return a == b || (ToNumber(a) && ToNumber(a) == ToNumber(b));
}

// `holds` gets the trimmed texts on both sides of the first place where `sign` occurs. The word
// operators carry their spaces so that the "and" inside "sand" does not split it.
struct Operator {
    std::string_view sign;
    bool (*holds)(std::string_view left, std::string_view right);
};

// Loosest first, and each sign before those that it contains.
constexpr Operator kOperators[] = {
    {" or ", [](auto a, auto b) { return Holds(a) || Holds(b); }},
    {" and ", [](auto a, auto b) { return Holds(a) && Holds(b); }},
    {" has ", [](auto a, auto b) { return a.find(b) != a.npos; }},
    {" lacks ", [](auto a, auto b) { return a.find(b) == a.npos; }},
    {"==", Equal},
    {"!=", [](auto a, auto b) { return !Equal(a, b); }},
    {"<=", [](auto a, auto b) { return RequireNumber(a) <= RequireNumber(b); }},
    {">=", [](auto a, auto b) { return RequireNumber(a) >= RequireNumber(b); }},
    {"<", [](auto a, auto b) { return RequireNumber(a) < RequireNumber(b); }},
    {">", [](auto a, auto b) { return RequireNumber(a) > RequireNumber(b); }},
};

// Both ends are included, and the count runs down when `first` is larger: 3 and 1 give 3, 2, 1. A
// range thus has at least one row, and "1..0" gives two.
std::vector<std::vector<std::string>> RangeRows(int first, int last) {
    std::vector<std::vector<std::string>> rows;
    const int step = first <= last ? 1 : -1;
    for (int i = first; i != last + step; i += step) {
        rows.push_back({std::to_string(i)});
    }
    return rows;
}

}  // namespace

std::string Substitute(std::string_view text, const Variables& variables) {
    std::string result;
    for (size_t open = text.find("${"); open != text.npos; open = text.find("${")) {
        const size_t start = open + 2;
        const size_t close = ClosingBrace(text, start);
        result += text.substr(0, open);
        // The inner text is expanded first, so with i = 2 "${a${i}}" looks up "a2". The value goes
        // straight to the result, and a "${" in it is not expanded again.
        result += Evaluate(Substitute(text.substr(start, close - start), variables), variables);
        text.remove_prefix(close + 1);
    }
    return result += text;
}

bool Holds(std::string_view condition) {
    // The padding lets a word such as "has" be found next to an empty operand.
    const std::string padded = fmt::format(" {} ", condition);
    const std::string_view text = padded;
    // Table order decides where to split, not the position in the text: "A and 1 < 2 or B" splits
    // at " or ", its left side at " and ", and only then is 1 compared with 2.
    for (const auto& [sign, holds] : kOperators) {
        if (const size_t at = text.find(sign); at != text.npos) {
            return holds(Trim(text.substr(0, at)), Trim(text.substr(at + sign.size())));
        }
    }
    const std::string_view word = Trim(condition);
    // Reached only when there is no operator, so "!" negates a single word and not a comparison.
    if (word.starts_with('!')) {
        return !Holds(word.substr(1));
    }
    return !word.empty() && word != "false" && word != "0";
}

std::vector<std::vector<std::string>> LoopRows(std::string_view list, size_t width) {
    // Only a loop with one variable can count; with more, ".." is ordinary text. The ends become
    // int, so a fraction is cut off.
    if (const size_t dots = list.find(".."); dots != list.npos && width == 1) {
        return RangeRows(RequireNumber(list.substr(0, dots)), RequireNumber(list.substr(dots + 2)));
    }
    std::vector<std::vector<std::string>> rows;
    while (!list.empty()) {
        const std::string_view row = list.substr(0, list.find(';'));
        list.remove_prefix(std::min(list.size(), row.size() + 1));
        std::vector<std::string> words = Words(row);
        if (width == 1) {
            for (std::string& word : words) {
                rows.push_back({std::move(word)});
            }
        } else if (words.size() == width) {
            rows.push_back(std::move(words));
        } else if (!words.empty()) {
            throw ExpressionError(fmt::format("the row \"{}\" needs {} values", Trim(row), width));
        }
    }
    return rows;
}

// For "'a b' -" the opening quote is dropped and the word runs to the next quote, giving "a b";
// then "-" becomes the empty word. A quoted dash stays a dash, and a quote that is never closed
// runs to the end.
std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    for (text = Trim(text); !text.empty(); text = Trim(text)) {
        const bool quoted = text.front() == '\'';
        text.remove_prefix(quoted);
        const std::string_view word = text.substr(0, text.find_first_of(quoted ? "'" : kSpace));
        words.emplace_back(word == "-" && !quoted ? "" : word);
        text.remove_prefix(std::min(text.size(), word.size() + 1));
    }
    return words;
}

}  // namespace engine::markup
