#pragma once

#include "game/stage/board/records/block_info.h"
#include "game/stage/effects/changes/block_effect_base.h"

namespace frizo {

class FrizoCell;

// A move that was left at the win: it flies from the counter to a block and makes a rocket of it.
class FrizoCreateLastFrizoEffect : public FrizoBlockEffectBase {
  public:
    void Init(Handle<FrizoCell> cell);

  private:
    void Arrive();

    Handle<FrizoCell> cBenchmark;
    FrizoBlockInfo bInfo;  // Of the rocket.
};

}  // namespace frizo
