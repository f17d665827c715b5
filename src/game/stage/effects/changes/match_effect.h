#pragma once

#include "game/stage/board/records/block_info.h"
#include "game/stage/effects/changes/block_effect_base.h"

namespace frizo {

class FrizoCell;

// Resolves a tapped group. A small one goes at once; five blocks or more fly into the tapped cell and leave a special.
class FrizoBlockMatchEffect : public FrizoBlockEffectBase {
  public:
    // Whether a group is flying in.
    static bool bMoving() { return LiveMark<FrizoBlockMatchEffect>::Count() > 0; }

    eSpecial eSpecialType = eSpecial_NONE;

    // The group is the cell's `lMatchCell`.
    void Init(Handle<FrizoCell> benchmark_cell);

    void Update() override;
    void OnDisable() override;

  private:
    void FlyIn();
    void MakeSpecial();

    Handle<FrizoCell> cBenchmark;
    FrizoBlockInfo newBlockInfo;
    LiveMark<FrizoBlockMatchEffect> moving;
};

}  // namespace frizo
