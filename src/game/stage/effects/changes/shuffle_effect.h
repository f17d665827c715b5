#pragma once

#include "game/stage/effects/changes/block_effect_base.h"

namespace frizo {

// Keeps blocks from falling and spawning until everything on the board has stopped.
class FrizoBlockShuffleEffect : public FrizoBlockEffectBase {
  public:
    void Init();

  private:
    Routine Hold();
};

}  // namespace frizo
