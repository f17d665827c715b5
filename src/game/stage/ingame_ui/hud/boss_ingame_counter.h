#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Animator;
class Label;
class ProgressBar;
}  // namespace engine

namespace frizo {

// The moves until the boss attacks. The game starts its clips, whose events then change the number and the gauge.
class FrizoBossIngameCounter : public Component {
  public:
    static void Describe(Schema<FrizoBossIngameCounter>& schema);

    void Init();
    // After a move, after an attack, and when the boss is beaten.
    void SetCounter();
    void ReSetCounter();
    void EndCounter();

    void ChangeCounter();
    void ReChangeCounter();
    void LowCounter();

  private:
    void ShowRemaining();
    Routine MoveGauge(float fNowGauge, float fNextGauge);
    Routine Refill();

    Handle<Animator> ani;
    Handle<Label> counter;
    Handle<ProgressBar> gauge;
};

}  // namespace frizo
