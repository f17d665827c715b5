/*
 * Strikes the blocks of the whole board in rings around the benchmark cell. Init lists the cells
 * and starts a routine that waits for Gather, plays the charge, bursts, and then strikes ring
 * after ring until lRemoveCell is empty. RemoveObjectRaniBow does the same work in one pass
 * without the waits. Both go through Burst, StrikeCell and End, and share dCantossIndex, which
 * lets a chocolate box be hit once per effect.
 */
#include "game/stage/effects/specials/super_mirror_ball.h"

#include <cmath>

#include "game/stage/effects/specials/check_slots.h"
#include "game/stage/effects/stage_tools.h"
#include "game/stage/effects/strike.h"

namespace frizo {
namespace {

constexpr int kSoundCharge = 86;
constexpr float kChargeTime = 2.6f;
constexpr int kChocolateDamage = 4;

}  // namespace

REGISTER_COMPONENT(FrizoBlockSpecialEffect_SuperMirrorBall);

// Rounding down puts diagonal neighbours in the ring of the straight ones: an offset of (1, 1)
// measures 1.41 and counts as 1, while (2, 2) measures 2.83 and counts as 2.
int FrizoBlockSpecialEffect_SuperMirrorBall::nCheckCellRange(const FrizoCell& StandardCell,
                                                             const FrizoCell& CheckCell) {
    const Point from = StandardCell.pCoord;
    const Point to = CheckCell.pCoord;
    return static_cast<int>(std::hypot(to.x - from.x, to.y - from.y));
}

void FrizoBlockSpecialEffect_SuperMirrorBall::Init(Handle<FrizoCell> cell) {
    FrizoBlockSpecialEffectBase::Init(cell);
    nCheckType = kSlotSuperMirrorBall;
    cell->DisableDrop();
    CheckCombineCell();
    // This is a snapshot from before the charge. Cells may have emptied by the time their ring
    // comes, which is why StrikeCell looks for a block again.
    lRemoveCell = Board().cellList;
    std::erase_if(lRemoveCell, [](Handle<FrizoCell> each) { return each->IsEmptyObject(); });
    dCantossIndex.clear();
    StartRoutine(RemoveObjectRaniBowNew());
}

Routine FrizoBlockSpecialEffect_SuperMirrorBall::RemoveObjectRaniBowNew() {
    co_await Gather();
    blockSpecialEffectObject = SpawnEffect("FrizoBlockSpecialEffect-SuperCandy_1", benchmarkCell->Position());
    PlayEffectSound(kSoundCharge);
    co_await Seconds(kChargeTime);
    Burst();
    // Each ring is due its own time after the burst, so that the frames' rounding does not add up ring after ring.
    const double burstAt = Time::Now();
    for (int ring = 0; !lRemoveCell.empty(); ++ring) {
        if (ring > 0) {
            // With the default fSuperCandyTime of 0.06, ring 3 is due 0.18 seconds after the
            // burst; if 0.13 have gone by, it waits 0.05.
            co_await Seconds(static_cast<float>(burstAt + ring * Game().fSuperCandyTime - Time::Now()));
        }
        // GetRemoveList returns a list of its own, so erasing from lRemoveCell inside the loop is
        // fine. A ring may be empty; the count still goes up until the farthest cell is reached.
        for (const Handle<FrizoCell> cell : GetRemoveList(ring)) {
            StrikeCell(*cell);
            std::erase(lRemoveCell, cell);
        }
    }
    End();
}

void FrizoBlockSpecialEffect_SuperMirrorBall::RemoveObjectRaniBow() {
    Burst();
    // The member is emptied before the first strike, and the loop works on what was taken out.
    for (const Handle<FrizoCell> cell : std::exchange(lRemoveCell, {})) {
        if (cell->linkBlock && !cell->linkBlock->bIsFrontWall) {
            StrikeCell(*cell);
        }
    }
    End();
}

void FrizoBlockSpecialEffect_SuperMirrorBall::Burst() {
    // Entries left by earlier hits would otherwise carry over into this effect's strikes.
    Stage().dCheckCell.clear();
    Stage().dCheckWall.clear();
    SpawnEffect("FrizoBlockSpecialEffect-SuperCandy_end", benchmarkCell->Position());
    Shake(eRootShake_SUPERCANDY);
}

CellList FrizoBlockSpecialEffect_SuperMirrorBall::GetRemoveList(int nRangeCount) const {
    CellList ring = lRemoveCell;
    // Keeps everything up to this distance, not just the cells exactly at it. Ring 0 is the
    // benchmark cell alone.
    std::erase_if(ring, [&](Handle<FrizoCell> cell) { return nCheckCellRange(*benchmarkCell, *cell) > nRangeCount; });
    return ring;
}

// The first hit takes a front layer off, so the strike that follows reaches the block under it.
void FrizoBlockSpecialEffect_SuperMirrorBall::StrikeCell(FrizoCell& cell) {
    if (!cell.linkBlock) {
        return;
    }
    cell.SetProtection(false);
    cell.DisableDrop(FrizoCell::fDefaultDisableDropTime);
    cell.CheckMissionBlock(cell, true, false, nCheckType);
    const Strike strike{.checkSlot = nCheckType,
                        .wallKind = kWallHitOnce,
                        .chocolateDamage = kChocolateDamage,
                        .struckChocolate = &dCantossIndex};
    // A box in the open loses its hit points directly, without the second CheckMissionBlock that
    // Strike::On would make. The type is read after the first hit, so it is that of the block now
    // in the cell.
    if (cell.BlockType() == eBlockType_CHOCOLATE && !cell.linkBlock->bIsFrontWall) {
        strike.RemoveCanToss(cell);
    } else {
        strike.On(cell);
    }
}

void FrizoBlockSpecialEffect_SuperMirrorBall::End() {
    Stage().dCheckWall.clear();
    // The handle is cleared as it is read, so a second call would not switch that node off again.
    if (const Handle<Node> balls = std::exchange(blockSpecialEffectObject, nullptr)) {
        balls->SetActive(false);
    }
    GetNode().SetActive(false);
}

}  // namespace frizo
