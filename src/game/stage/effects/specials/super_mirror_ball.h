#pragma once

#include <set>
#include <vector>

#include "game/stage/effects/specials/special_effect_base.h"

namespace frizo {

// Two mirror balls together: they strike every block on the board, in widening rings.
class FrizoBlockSpecialEffect_SuperMirrorBall : public FrizoBlockSpecialEffectBase {
  public:
    // The distance between two cells, rounded down.
    static int nCheckCellRange(const FrizoCell& StandardCell, const FrizoCell& CheckCell);

    using FrizoBlockSpecialEffectBase::Init;
    void Init(Handle<FrizoCell> cell) override;
    // Bursts now and strikes all cells in one pass, sparing those behind walls.
    void RemoveObjectRaniBow();

  private:
    bool IsCandy() const override { return true; }
    Routine RemoveObjectRaniBowNew();
    void Burst();
    std::vector<Handle<FrizoCell>> GetRemoveList(int nRangeCount) const;
    void StrikeCell(FrizoCell& cell);
    void End();

    std::vector<Handle<FrizoCell>> lRemoveCell;
    std::set<int> dCantossIndex;
    Handle<Node> blockSpecialEffectObject;
};

}  // namespace frizo
