#include "engine/window/main_loop.h"

#include <chrono>
#include <thread>

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/input/window_events.h"
#include "engine/window/window.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Clock::duration kFrame = Clock::duration(std::chrono::seconds(1)) / Time::kFramesPerSecond;
// After a longer hitch the game loses time rather than racing to make it up.
constexpr int kMostFramesAtOnce = 6;
// A 60 Hz display comes a little early or late; without slack it would get none and then two frames by turns.
constexpr Clock::duration kSlack = kFrame / 4;

}  // namespace

void RunMainLoop(Runtime& runtime, Window& window) {
    Clock::time_point due = Clock::now();
    while (!runtime.IsQuitRequested()) {
        std::this_thread::sleep_until(due - kSlack);
        PumpWindowEvents(window);
        const Clock::time_point now = Clock::now();
        due = std::max(due, now - kFrame * (kMostFramesAtOnce - 1));
        do {
            runtime.Step();
            due += kFrame;
        } while (due <= now - kSlack);
        window.Draw();
        window.Present();
    }
    runtime.Notify(AppEvent::Quitting);
}

}  // namespace engine
