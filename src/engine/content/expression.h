#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The small language inside the markup's attributes: ${...}, conditions and the lists of <for>.
namespace engine::markup {

// A mistake in an attribute. The caller knows the file and line.
class ExpressionError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Gives a variable's value, or null when there is no such variable.
using Variables = std::function<const std::string*(std::string_view name)>;

// Replaces each ${...} in the text by its value.
std::string Substitute(std::string_view text, const Variables& variables);

// Decides a condition whose variables have been replaced: "RED", "2 < 3", "LRU has L and 1 != 2".
bool Holds(std::string_view condition);

// The rounds of a loop over `list`, with `width` values in each: "1..3", "a b c" or "x 1; y 2".
std::vector<std::vector<std::string>> LoopRows(std::string_view list, size_t width);

// Splits at white space. Single quotes keep a phrase together, and "-" is the empty word.
std::vector<std::string> Words(std::string_view text);

}  // namespace engine::markup
