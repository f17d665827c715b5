/*
 * Moves the clocks once a frame, in Phase::Input, and answers the static queries from the current
 * runtime's Time. Game time adds up scaled steps, while unscaled time is worked out from the frame
 * count and gathers no rounding error.
 */
#include "engine/core/time.h"

namespace engine {

Time::Time(std::function<int64_t()> clock, int64_t startTimeMs) : wallClock(std::move(clock)) {
    if (!wallClock) {
        // Multiplying first keeps the milliseconds whole without drift: frame 1 gives 16, frame 90
        // gives 1500.
        wallClock = [this, startTimeMs] { return startTimeMs + frame * 1000 / kFramesPerSecond; };
    }
}

float Time::Delta() {
    return Use<Time>().delta;
}

double Time::Now() {
    return Use<Time>().now;
}

double Time::UnscaledNow() {
    return static_cast<double>(Frame()) / kFramesPerSecond;
}

int64_t Time::Frame() {
    return Use<Time>().frame;
}

float Time::Scale() {
    return Use<Time>().scale;
}

void Time::SetScale(float scale) {
    Use<Time>().scale = scale;
}

int64_t Time::WallClockMs() {
    const Time& time = Use<Time>();
    return time.wallClock() + time.wallClockShift;
}

void Time::ShiftWallClock(int64_t milliseconds) {
    Use<Time>().wallClockShift += milliseconds;
}

void Time::Run(Phase phase) {
    if (phase == Phase::Input) {
        ++frame;
        delta = kStep * scale;
        now += delta;
    }
}

}  // namespace engine
