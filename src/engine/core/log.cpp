/*
 * Writes messages to stderr and keeps the number and the last text of failures for later queries.
 * Taking the count leaves the text in place.
 */
#include "engine/core/log.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

namespace engine {
namespace {

// Indexed by LogLevel, so the order must match the enum.
constexpr std::array kLevelNames = {"debug", "info", "warning", "error", "FAILURE"};

// Atomic because a server that runs in the same process logs from its own threads.
std::atomic<LogLevel> threshold = LogLevel::Info;
std::atomic<int> failureCount = 0;
std::mutex lastFailureGuard;
std::string lastFailure;

}  // namespace

void SetLogThreshold(LogLevel level) {
    threshold = level;
}

void WriteLog(LogLevel level, std::string_view message) {
    if (level == LogLevel::Failure) {
        const std::scoped_lock lock(lastFailureGuard);
        lastFailure = message;
        ++failureCount;
    }
    if (level >= threshold) {
        // The whole line goes out in one call, so that threads don't mix their text within it.
        const std::string line = fmt::format("[{}] {}\n", kLevelNames[static_cast<size_t>(level)], message);
        std::fputs(line.c_str(), stderr);
    }
}

int FailureCount() {
    return failureCount;
}

std::string LastFailure() {
    const std::scoped_lock lock(lastFailureGuard);
    return lastFailure;
}

int TakeFailureCount() {
    // Reads and zeroes in one step, so a failure counted meanwhile by another thread isn't lost.
    return failureCount.exchange(0);
}

}  // namespace engine
