#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

// Strict parsing, free of the locale: the whole text must be the value, so "12px" is no number.
namespace engine {

std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
// "true" or "false".
std::optional<bool> ParseBool(std::string_view text);
// "x y", or one number for both.
std::optional<Vec2> ParseVec2(std::string_view text);
// "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view text);

// The pieces between white space.
std::vector<std::string_view> SplitWords(std::string_view text);
// The trimmed pieces between semicolons; the words when there is no semicolon.
std::vector<std::string_view> SplitList(std::string_view text);

}  // namespace engine
