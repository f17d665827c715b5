#pragma once

#include <random>

#include "engine/core/math.h"
#include "engine/core/runtime.h"

namespace frizo::drive {

// Touches anything at any moment, on whatever screen is open. Now and then it takes its hands off, and the game must
// then come to a state that a player can go on from; else, or at a counted failure, it throws std::runtime_error.
// It fails too when the out-game holds the input past any answer's time, or when a screen has no way back to the lobby.
// Its whims have a generator of their own, so one seed gives one run.
class Monkey {
  public:
    Monkey(engine::Runtime& runtime, uint32_t seed) : runtime(runtime), whims(seed) {}

    // It goes on when it has quit the app, which is only a request to whoever steps the runtime.
    void Roam(int actions);
    // Goes on until it has left the open stage, by whichever door. Answers the moves that it made there.
    int PlayStage();

  private:
    void Act();
    void Pause(const std::function<bool()>& isDone);
    void AwaitResponse(const std::function<bool()>& isDone);

    void TapCell();
    void TapGoodMove();
    void TapControl();
    void TapAnywhere();
    void Drag();
    void PressBack();
    void LeaveAndReturn();
    void LeaveTheScreen();

    int Below(size_t count) { return static_cast<int>(whims() % count); }
    engine::Vec2 AnyPoint();

    engine::Runtime& runtime;
    std::mt19937 whims;
};

}  // namespace frizo::drive
