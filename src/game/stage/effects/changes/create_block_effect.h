#pragma once

#include "engine/draw/sprite.h"
#include "engine/motion/animator.h"
#include "engine/motion/particles.h"
#include "game/foundation/prelude.h"
#include "game/stage/board/records/block_info.h"
#include "game/stage/effects/live_mark.h"

namespace frizo {

class FrizoCell;

// Flies a new block along a curve to a cell, where it replaces a plain colour block.
class FrizoCreateBlockEffect : public Component {
  public:
    static void Describe(Schema<FrizoCreateBlockEffect>& schema);
    static int nTotalCount() { return LiveMark<FrizoCreateBlockEffect>::Count(); }

    // The positions are world positions.
    void Init(Handle<FrizoCell> targetCell, const FrizoBlockInfo& blockInfo, Vec2 vStartPos, Vec2 vEndPos);

    void OnEnable() override { running.Set(true); }
    void OnDisable() override { running.Set(false); }

  private:
    Routine Fly(Handle<FrizoCell> targetCell, FrizoBlockInfo blockInfo, Vec2 vStartPos, Vec2 vEndPos);

    Handle<Sprite> srSprite;
    Handle<Particles> particleEffect;
    LiveMark<FrizoCreateBlockEffect> running;
};

}  // namespace frizo
