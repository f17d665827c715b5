#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "engine/data/ordered_map.h"
#include "game/analytics/log_pairs.h"

namespace frizo {

enum class ETrackingEndpoint { AMPLITUDE = 0, FIREBASE = 2, ADJUST = 3 };

std::string_view EndpointName(ETrackingEndpoint endpoint);

// One value of a publisher event. None is a key without a value.
using AnalyticsValue = std::variant<std::monostate, std::string, int32_t, int64_t, float, double, bool>;
// Walked in the order in which the keys were added.
using AnalyticsData = engine::OrderedMap<std::string, AnalyticsValue>;

// Stands for a missing value where only text can be kept.
inline constexpr std::string_view STRING_NULL_VALUE = "__ANALYTICS_MODULE_NULL_VALUE";

// The value's text as the services have always read it: a flag as "True" or "False", a number in its shortest exact
// form, none as the empty text.
std::string ValueText(const AnalyticsValue& value);

AnalyticsValue ToAnalyticsValue(const LogValue& value);

// Adds the key, or throws when it is there already, since two trackers that claim one key would hide each other.
void AddDistinct(AnalyticsData& data, const std::string& key, AnalyticsValue value);

}  // namespace frizo
