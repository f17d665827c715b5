/*
 * Shows how many moves are left before the boss attacks, as a number and as a gauge. The game
 * manager holds the count; the code here reads it afresh and keeps no copy. The game starts a clip
 * through SetCounter, ReSetCounter or EndCounter, and events in the clips call the handlers that
 * change the display. Init has to run first, because it finds the animator that the clips play on.
 */
#include "game/stage/ingame_ui/hud/boss_ingame_counter.h"

#include "engine/draw/label.h"
#include "engine/motion/animator.h"
#include "engine/ui/progress_bar.h"
#include "game/stage/board/stage_manager.h"
#include "game/stage/gameflow/game_manager.h"

namespace frizo {
namespace {

constexpr int kCounterLayer = 1;
constexpr float kGaugeSeconds = 0.2f;

int Interval() {
    return Board().stageInfo.nBossIntervalTurn;
}

// A count that has gone below zero shows as 0.
int Remaining() {
    return std::max(0, FrizoGameManager::I()->nBossRemainIntervalTurn);
}

// Two moves left of five give 0.4. An interval of 0 is taken as 1, which avoids a division by
// zero.
float RemainingShare() {
    return static_cast<float>(Remaining()) / std::max(1, Interval());
}

}  // namespace

COMPONENT(FrizoBossIngameCounter) {
    // The clips reach the handlers by these names, so renaming one means changing the clips'
    // events too.
    FIELDS(ani, counter, gauge);
    HANDLERS(ChangeCounter, ReChangeCounter, LowCounter);
}

void FrizoBossIngameCounter::Init() {
    if (!ani) {
        ani = GetNode().GetComponent<Animator>();
    }
    ShowRemaining();
}

void FrizoBossIngameCounter::SetCounter() {
    ani->Play("Ingame_Bossgauge_Count", kCounterLayer);
}

void FrizoBossIngameCounter::ReSetCounter() {
    ani->Play("Ingame_Bossgauge_Recharge", kCounterLayer);
}

void FrizoBossIngameCounter::EndCounter() {
    ani->Play("Ingame_Bossgauge_end", kCounterLayer);
}

void FrizoBossIngameCounter::ChangeCounter() {
    counter->SetText(std::to_string(Remaining()));
    // A movement still under way is stopped, or two routines would write to the gauge in turn. The
    // new one starts from the value on screen, so the gauge doesn't jump.
    StopAllRoutines();
    StartRoutine(MoveGauge(gauge->Value(), RemainingShare()));
}

void FrizoBossIngameCounter::ReChangeCounter() {
    StopAllRoutines();
    StartRoutine(Refill());
}

void FrizoBossIngameCounter::LowCounter() {
    // The warning clip is for the last move before the attack.
    if (Remaining() == 1) {
        ani->Play("Ingame_Bossgauge_Lowgauge", kCounterLayer);
    }
    ShowRemaining();
}

void FrizoBossIngameCounter::ShowRemaining() {
    gauge->SetValue(RemainingShare());
    counter->SetText(std::to_string(Remaining()));
}

Routine FrizoBossIngameCounter::MoveGauge(float fNowGauge, float fNextGauge) {
    for (float time = Time::Delta(); time < kGaugeSeconds; time += Time::Delta()) {
        gauge->SetValue(Lerp(fNowGauge, fNextGauge, time / kGaugeSeconds));
        co_await NextFrame();
    }
    // Reads the count again instead of using fNextGauge, so the gauge ends on the truth even if
    // the count changed during the 0.2 seconds.
    gauge->SetValue(RemainingShare());
}

// Runs up from empty wherever the gauge stood, and the number follows it: with an interval of 5,
// at 0.12 seconds the gauge is at 0.6 and the number at 3. It ends on the full interval and
// doesn't ask for the remaining count.
Routine FrizoBossIngameCounter::Refill() {
    for (float time = Time::Delta(); time < kGaugeSeconds; time += Time::Delta()) {
        gauge->SetValue(time / kGaugeSeconds);
        counter->SetText(std::to_string(std::lround(gauge->Value() * Interval())));
        co_await NextFrame();
    }
    gauge->SetValue(1);
    counter->SetText(std::to_string(Interval()));
}

}  // namespace frizo
