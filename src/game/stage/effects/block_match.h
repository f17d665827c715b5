#pragma once

#include "game/stage/board/block/block_base.h"
#include "game/stage/gameflow/match_types.h"

namespace frizo {

// The component of every block on the board, and the door through which a colour block leaves it: a plain one scores
// and bursts, a special sets its effect off.
class FrizoBlockMatch : public FrizoBlockBase {
  public:
    // `bIsDirect`: the player tapped it, so a special combines with those it touches. `bIsSpecial`: its group turns
    // into a special, so it does not burst. Obstacles and protected cells are left alone.
    void Remove(bool bIsDirect, bool bIsSpecial);
    using FrizoBlockBase::Remove;
    void Destroy(Vec2 /*direction*/) override { Destroy(); }
    using FrizoBlockBase::Destroy;
    void CreateDestroyEffect() override;
    // The cheer for a combination.
    void PlaySpecialEffect();

  private:
    Handle<Node> Fire(eSpecialMatchType type, eBlockType ballColour);
    void FireTapped();
};

}  // namespace frizo
