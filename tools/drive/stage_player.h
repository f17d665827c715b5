#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/core/runtime.h"
#include "game/stage/board/records/point.h"

namespace frizo::drive {

// Plays the game scene through the same pointer events as a finger. What takes more than two minutes of game time
// throws std::runtime_error.
class StagePlayer {
  public:
    // Ask it once in each frame.
    class RestWatch {
      public:
        bool HasComeToRest();

      private:
        int quietFrames = 0;
    };

    explicit StagePlayer(engine::Runtime& runtime) : runtime(runtime) {}

    // Opens the game scene, on that stage or else on the player's own, and runs until the board takes taps.
    void Open(int stage = -1);
    // The same for a stage of the boss map, and for the checkmate stage.
    void OpenBoss(int stage, bool isMidBoss = false);
    void OpenCheckMate();
    // A stage of the champions league, at that level of it.
    void OpenLeague(int level);
    // Waits until a touch would be looked at, unless the stage has ended.
    void Tap(Point cell);
    // Waits no longer than a quick finger takes, so the game may well ignore it.
    void TapNow(Point cell);
    // Runs until the board is at rest and takes taps, or the stage has ended. Audits a board at rest.
    void Settle();
    // Lets the bot play until the stage has ended, and tells whether it was won.
    bool PlayToEnd();
    // Called on each frame that the player runs, to take figures in the middle of a game.
    void WatchFrames(std::function<void()> watch) { frameWatch = std::move(watch); }

    // Once the win has been recorded, or the loss shown.
    static bool HasEnded();
    // For the message of a stall.
    static std::string WhatIsBusy();

  private:
    void Touch(engine::Vec2 world);
    void FollowTutorial();
    void RunUntil(const std::function<bool()>& condition, std::string_view what);

    engine::Runtime& runtime;
    std::function<void()> frameWatch;
};

}  // namespace frizo::drive
