#pragma once

#include <fmt/format.h>

#include "engine/core/log.h"

namespace frizo {

// Every line that the analytics module writes to the log carries its mark, so that its news can be told apart.
struct AnalyticsDebug {
    static constexpr std::string_view kPrefix = "[Analytics Module] ";

    template <class... Args>
    static void Log(fmt::format_string<Args...> format, Args&&... args) {
        engine::LogDebug("{}{}", kPrefix, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
        engine::LogWarning("{}{}", kPrefix, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void LogError(fmt::format_string<Args...> format, Args&&... args) {
        engine::LogError("{}{}", kPrefix, fmt::format(format, std::forward<Args>(args)...));
    }
};

}  // namespace frizo
