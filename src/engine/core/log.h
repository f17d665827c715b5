#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <utility>

namespace engine {

// A Failure is an error that only a fault of ours can cause: a callback that threw, a name that finds no content.
// Failures are counted, and one that a test did not expect fails that test. Trouble from outside is an Error.
enum class LogLevel { Debug, Info, Warning, Error, Failure };

// Messages below this level are dropped. The default is Info.
void SetLogThreshold(LogLevel level);
void WriteLog(LogLevel level, std::string_view message);

int FailureCount();
// The message of the failure logged last, so that a report of a failed run can say what it was.
std::string LastFailure();
// Returns the count and starts it afresh.
int TakeFailureCount();

template <class... Args>
void LogDebug(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogFailure(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Failure, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine
