#pragma once

#include <fmt/format.h>

#include "engine/core/log.h"

namespace frizo {

// Every line that the consent module writes to the log carries its mark.
struct ConsentDebug {
    static constexpr std::string_view kPrefix = "[User Consent] ";

    template <class... Args>
    static void Log(fmt::format_string<Args...> format, Args&&... args) {
        engine::LogDebug("{}{}", kPrefix, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void LogError(fmt::format_string<Args...> format, Args&&... args) {
        engine::LogError("{}{}", kPrefix, fmt::format(format, std::forward<Args>(args)...));
    }
};

}  // namespace frizo
