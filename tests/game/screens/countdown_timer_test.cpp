/*
 * Checks when the countdown calls back: how often it ticks at various distances from its target,
 * that it completes once, and how it takes pauses and changes made from inside its own callbacks.
 * Start() arms it, and the callbacks record into `ticks` and `completions`.
 */
#include "game/screens/countdown_timer.h"

#include "game/server/sync_time_manager.h"
#include "support/engine_test.h"

namespace frizo {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

constexpr int64_t kHourMs = 3'600'000;

class CountdownTimerTest : public EngineTest {
  protected:
    // Clears the ticks but not `completions`, which adds up over all the countdowns of a test.
    void Start(int64_t inMs, bool est = false) {
        ticks.clear();
        timer->Setup(
            est, ServerSyncTimeManager::NowMs() + inMs, [this](float left) { ticks.push_back(left); },
            [this] { ++completions; });
        timer->StartTimer();
    }

    // Must stay above `timer`, whose initialiser looks for the component in the scene.
    Node& node = Spawn("<node><ServerSyncTimeManager enabled='false'/><CountdownTimer/></node>");
    Handle<CountdownTimer> timer = Scenes::FindComponent<CountdownTimer>();
    std::vector<float> ticks;
    int completions = 0;
};

// Near the end a tick comes about every 0.15 s, and 3 / 0.15 = 20.
TEST_F(CountdownTimerTest, TicksFastNearTheEndAndCompletesOnce) {
    Start(3000);
    runtime.StepFor(2.9f);
    EXPECT_EQ(completions, 0);
    runtime.StepFor(2);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(ticks.size(), 20, 1);
    EXPECT_GE(ticks.back(), 0);
}

TEST_F(CountdownTimerTest, PassedTargetCompletesWithoutStarting) {
    Start(-2001);
    runtime.StepFor(1);
    EXPECT_THAT(ticks, ElementsAre(-2));
    EXPECT_EQ(completions, 1);
}

// The chosen clock runs 5 hours behind, so 43 hours become 48. Far from the target the ticks come
// at 0, 0.15 and 15.15 s, and the next would fall after the 20 s.
TEST_F(CountdownTimerTest, DistantTargetTicksRarelyOnTheChosenClock) {
    constexpr float kTwoDays = 48 * 3600;
    Start(43 * kHourMs, true);
    runtime.StepFor(20);
    EXPECT_THAT(ticks, ElementsAre(FloatNear(kTwoDays, 0.1f), FloatNear(kTwoDays - 0.15f, 0.1f),
                                   FloatNear(kTwoDays - 15.15f, 0.1f)));
}

TEST_F(CountdownTimerTest, ResumeTicksOnceForTheWholePause) {
    Start(2 * kHourMs);
    runtime.StepFor(0.5f);
    ticks.clear();
    timer->OnApplicationPause(true);
    Time::ShiftWallClock(50'000);
    timer->OnApplicationPause(false);
    runtime.StepFor(0.3f);
    // 7200 - 0.5 - 50 = 7149.5: the pause is made up in one tick.
    EXPECT_THAT(ticks, ElementsAre(FloatNear(7149.5f, 0.1f)));
}

TEST_F(CountdownTimerTest, CallbacksMayStopItOrArmItAgain) {
    timer->Setup(false, ServerSyncTimeManager::NowMs() + 100, [&](float) { timer->StopTimer(); }, [&] { FAIL(); });
    timer->StartTimer();
    runtime.StepFor(1);

    // The new countdown replaces the callbacks while the old completion is still running. It ends
    // after 100 + 500 ms, within the second.
    timer->Setup(false, ServerSyncTimeManager::NowMs() + 100, {}, [&] { Start(500); });
    timer->StartTimer();
    runtime.StepFor(1);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace frizo
