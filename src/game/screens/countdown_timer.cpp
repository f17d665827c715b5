/*
 * Measures the time left against the server clock and reports it at a pace that depends on how
 * much is left. Setup stores the target and callbacks, StartTimer gives the first tick, and
 * LateUpdate gathers unscaled frame time until the next is due. The end is checked every frame, so
 * it does not wait for a tick.
 */
#include "game/screens/countdown_timer.h"

#include <cmath>

#include "game/server/callback_rules.h"
#include "game/server/sync_time_manager.h"

namespace frizo {
namespace {

constexpr float kHour = 3600;
constexpr float kDay = 24 * kHour;
constexpr float kLastHourInterval = 0.15f;
constexpr float kLastDayInterval = 1;
constexpr float kDistantInterval = 15;

// Both limits are strict: exactly 3600 seconds left gives an interval of 1, and exactly 86400
// gives 15.
float IntervalFor(float remaining) {
    if (remaining < kHour) {
        return kLastHourInterval;
    }
    return remaining < kDay ? kLastDayInterval : kDistantInterval;
}

}  // namespace

COMPONENT(CountdownTimer) {}

void CountdownTimer::Setup(bool est, int64_t targetTime, OnTick onTick, std::function<void()> onComplete) {
    EstTime = est;
    Arm(DateTime::FromUnixMs(targetTime + 1), std::move(onTick), std::move(onComplete));
}

void CountdownTimer::Setup(DateTime targetTime, OnTick onTick, std::function<void()> onComplete) {
    Arm(targetTime.AddSeconds(1), std::move(onTick), std::move(onComplete));
}

// Leaves m_isStart alone, so a countdown that is running carries on towards the new target.
void CountdownTimer::Arm(DateTime target, OnTick onTick, std::function<void()> onComplete) {
    m_targetTime = target;
    m_onTick = std::move(onTick);
    m_onComplete = std::move(onComplete);
    m_tick = 0;
}

void CountdownTimer::StartTimer() {
    const bool hasPassed = HasPassed();
    m_interval = kLastHourInterval;
    // Set before the tick, so that a callback which calls StopTimer has the last word.
    m_isStart = !hasPassed;
    Tick();
    if (hasPassed) {
        OnComplete();
    }
}

// Here and in Tick, a copy is called, because the callback may replace itself through Setup.
void CountdownTimer::OnComplete() {
    // Stopping comes first, so a callback that starts the timer again leaves it running.
    StopTimer();
    CallIfSet(std::function(m_onComplete));
}

void CountdownTimer::Tick() {
    m_remain = static_cast<float>(TotalSeconds(m_targetTime - Now()));
    CallIfSet(OnTick(m_onTick), m_remain);
}

void CountdownTimer::LateUpdate() {
    if (!m_isStart) {
        return;
    }
    if (HasPassed()) {
        OnComplete();
        return;
    }
    m_tick += Time::UnscaledDelta();
    if (m_tick > m_interval) {
        // The surplus carries over: 1.2 gathered at an interval of 1 leaves 0.2 for the next tick.
        m_tick -= m_interval;
        Tick();
        m_interval = IntervalFor(m_remain);
    }
}

void CountdownTimer::OnApplicationPause(bool paused) {
    if (paused) {
        m_pauseStart = Now();
        return;
    }
    const std::optional<DateTime> pauseStart = std::exchange(m_pauseStart, std::nullopt);
    if (!m_isStart || !pauseStart) {
        return;
    }
    m_tick += static_cast<float>(TotalSeconds(Now() - *pauseStart));
    if (m_tick > m_interval) {
        // Several missed intervals give a single tick: 47 seconds at an interval of 15 leave 2.
        m_tick = std::fmod(m_tick, m_interval);
        Tick();
    }
}

DateTime CountdownTimer::Now() const {
    return EstTime ? ServerSyncTimeManager::GetSyncTimeEST() : ServerSyncTimeManager::GetSyncTime();
}

}  // namespace frizo
