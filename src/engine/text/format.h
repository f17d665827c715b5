#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// A number or a text to be put into a pattern. A bool reads "True" or "False".
class FormatArgument {
  public:
    template <std::integral T>
    FormatArgument(T number) : value(static_cast<int64_t>(number)) {}
    FormatArgument(bool flag) : value(std::string_view(flag ? "True" : "False")) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(const char* text) : value(std::string_view(text)) {}
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}

    std::string ToText(std::string_view numberFormat) const;

  private:
    std::variant<int64_t, float, double, std::string_view> value;
};

// A number in one of these formats, the same in every locale, with halves rounded away from zero:
//   "D2"  at least two digits       "F2"  two decimals       "N0"  no decimals, with commas between thousands
//   "00", "#00", "0.0", "#,###"     a picture: 0 is a digit that always shows, # one that shows when it matters
//                                   (so "#,###" shows nothing for zero), and a comma asks for thousands
inline std::string FormatNumber(FormatArgument number, std::string_view format) {
    return number.ToText(format);
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

// Fills the places of a pattern that is known only at run time, as the texts of the language table are: "{0}",
// "{1:00}" with a number format, "{0,3}" padded to a width. "{{" and "}}" are braces. A place that is malformed or has
// no argument is a counted failure and stays as it is.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    return FormatList(pattern, {FormatArgument(arguments)...});
}

}  // namespace engine
