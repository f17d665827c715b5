#pragma once

#include <functional>

#include "game/foundation/prelude.h"

namespace frizo {

// Counts down to a time on the server's clock and tells its owner the seconds that remain: several times a second in
// the last hour, and rarely while the end is days away. The callbacks may stop it or set it up again.
class CountdownTimer : public Component {
  public:
    using OnTick = std::function<void(float remainingSeconds)>;

    static void Describe(Schema<CountdownTimer>& schema);

    // With `est`, the target is on the UTC-5 clock. Neither form starts the countdown.
    void Setup(bool est, int64_t targetTime, OnTick onTick = {}, std::function<void()> onComplete = {});
    // Ends a second after the target, on the clock chosen before.
    void Setup(DateTime targetTime, OnTick onTick = {}, std::function<void()> onComplete = {});
    // Ticks at once, and completes at once when the target has passed.
    void StartTimer();
    void StopTimer() { m_isStart = false; }
    void OnComplete();
    bool IsRunning() const { return m_isStart; }

    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;

  private:
    void Arm(DateTime target, OnTick onTick, std::function<void()> onComplete);
    DateTime Now() const;
    bool HasPassed() const { return m_targetTime < Now(); }
    void Tick();

    DateTime m_targetTime;
    bool EstTime = false;
    OnTick m_onTick;
    std::function<void()> m_onComplete;
    bool m_isStart = false;
    float m_interval = 0;
    float m_tick = 0;    // Seconds gathered towards the next tick.
    float m_remain = 0;  // As of the last tick.
    std::optional<DateTime> m_pauseStart;
};

}  // namespace frizo
