/*
 * Gives the event values their text form, takes over values from the game's log, and guards maps
 * against double keys. The stored queue reads these texts back, so a change to the format of a
 * value also affects events that are already waiting.
 */
#include "game/analytics/module/analytics_value.h"

#include <fmt/format.h>

#include <stdexcept>

namespace frizo {

std::string_view EndpointName(ETrackingEndpoint endpoint) {
    switch (endpoint) {
        case ETrackingEndpoint::AMPLITUDE:
            return "AMPLITUDE";
        case ETrackingEndpoint::FIREBASE:
            return "FIREBASE";
        case ETrackingEndpoint::ADJUST:
            return "ADJUST";
    }
    // Reached by a number that no enumerator has, such as 1.
    return "UNKNOWN";
}

std::string ValueText(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& held) -> std::string {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return {};
            } else if constexpr (std::is_same_v<T, bool>) {
                // Needs its own branch, because the general formatting below would write "true"
                // and "false" in lower case.
                return held ? "True" : "False";
            } else if constexpr (std::is_same_v<T, std::string>) {
                return held;
            } else {
                return fmt::format("{}", held);
            }
        },
        value);
}

AnalyticsValue ToAnalyticsValue(const LogValue& value) {
    return std::visit([](const auto& held) { return AnalyticsValue(held); }, value);
}

void AddDistinct(AnalyticsData& data, const std::string& key, AnalyticsValue value) {
    // A key that is already there keeps its old value, and the failed insert is what triggers the
    // throw.
    if (!data.emplace(key, std::move(value)).second) {
        throw std::invalid_argument(fmt::format("An item with the same key has already been added. Key: {}", key));
    }
}

}  // namespace frizo
