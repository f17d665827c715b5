#pragma once

#include "game/foundation/prelude.h"
#include "game/stage/board/records/block_info.h"
#include "game/stage/effects/live_mark.h"

namespace frizo {

class FrizoCell;

// Turns a block into the special that the player brought along. Play begins when the last one has ended.
class FrizoBlockBoosterMakeEffect : public Component {
  public:
    static int nTotalCount() { return LiveMark<FrizoBlockBoosterMakeEffect>::Count(); }

    void Init(Handle<FrizoCell> cell, eSpecial special);
    // Called when the block's summoning clip has ended.
    void EndEffect();

    void OnEnable() override { running.Set(true); }
    void OnDisable() override;

  private:
    Handle<FrizoCell> BoostCell;
    eSpecial eBoostType = eSpecial_NONE;
    LiveMark<FrizoBlockBoosterMakeEffect> running;
};

}  // namespace frizo
