#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/service.h"

namespace engine {

// The three clocks: game time (scaled), unscaled time and the wall clock. Every frame is 1/60 s of unscaled time.
class Time : public Service {
  public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr float kStep = 1.0f / kFramesPerSecond;
    // Sums of steps are compared with this much slack, so that 30 steps count as half a second.
    static constexpr double kTolerance = 1e-4;

    Time(std::function<int64_t()> wallClock, int64_t startTimeMs);

    static float Delta();
    static constexpr float UnscaledDelta() { return kStep; }
    // Seconds since the start of the run.
    static double Now();
    static double UnscaledNow();
    static int64_t Frame();

    static float Scale();
    // Counts from the next frame on.
    static void SetScale(float scale);

    // Unix milliseconds.
    static int64_t WallClockMs();
    static void ShiftWallClock(int64_t milliseconds);

    void Run(Phase phase) override;

  private:
    std::function<int64_t()> wallClock;
    int64_t wallClockShift = 0;
    int64_t frame = 0;
    double now = 0;
    float scale = 1;
    float delta = kStep;
};

}  // namespace engine
