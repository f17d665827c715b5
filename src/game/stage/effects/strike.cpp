/*
 * Decides what one blow does to one cell. Strike::On works from the outside in, from cover wall to
 * front layer to block, and stops at the first that takes the blow. The free functions handle
 * cells that a sweep treats differently: bowling pins, cells without a block and toy rockets.
 */
#include "game/stage/effects/strike.h"

#include "game/stage/board/obstacles/hit.h"
#include "game/stage/effects/block_match.h"
#include "game/stage/effects/stage_tools.h"

namespace frizo {

bool Strike::On(Handle<FrizoCell> cell) const {
    if (!cell || cell->IsLock()) {
        return false;
    }
    cell->DisableDrop();
    if (!cell->linkBlock) {
        return false;
    }
    if (cell->linkBlock->bIsFrontWall) {
        if (const Handle<FrizoWall> blind = Game().GetFrontBlindCell(cell)) {
            blind->HitBlind(wallKind);
        }
        // The answer is false even when a blind was hit, as the block behind it was not reached.
        return false;
    }

    // Read before the hit, which may take the layer off. Read afterwards, a broken layer would
    // look like none, and the block under it would go in the same blow.
    const bool hadFront = cell->cellInfo.subType != eSubCellType_None;
    cell->CheckMissionBlock(cell, true, true, checkSlot);
    const Handle<FrizoBlockMatch> block = cell->linkBlock.As<FrizoBlockMatch>();
    if (hadFront || !block) {
        return true;
    }
    const FrizoBlockInfo& info = block->blockInfo;
    if (info.type == eBlockType_CHOCOLATE) {
        RemoveCanToss(*cell);
        return true;
    }
    if (isSweep && info.IsMatchBlock()) {
        FrizoCell::PlayFX(kFxPlain, info.type, kSoundBlockPops, true);
    }
    if (!isSweep || !block->IsReserved()) {
        block->Remove(false, false);
    }
    return true;
}

void Strike::RemoveCanToss(FrizoCell& cell) const {
    const int group = cell.linkBlock->blockInfo.nGroupIndex;
    // The group is entered in the set on its first hit, and insert reports false from then on. A
    // sweep with damage 2 over three pieces of one box costs it 2 points, not 6. Without a set
    // every piece struck counts.
    if (chocolateDamage == 0 || (struckChocolate && !struckChocolate->insert(group).second)) {
        return;
    }
    Stage().dCheckOverlapSound.clear();
    EatChocolate({cell}, chocolateDamage);
    Game().CheckWhenMissionClear();
}

void StrikePins(FrizoCell& cell, CellSet& handled) {
    if (handled.contains(cell.pCoord)) {
        return;
    }
    const Hit hit{.cell = cell, .overlap = true};
    for (const Handle<FrizoCell> piece : hit.Group()) {
        // The struck cell itself stays out of the record, so another blow on that same cell knocks
        // again.
        if (piece != &cell) {
            handled.insert(piece->pCoord);
        }
    }
    KnockPin(hit);
}

void StrikeEmptyCell(FrizoCell& cell) {
    if (cell.IsCaged()) {
        cell.BreakFront(true);
    } else if (cell.cellInfo.subType == eSubCellType_BUBBLE) {
        cell.WobbleBubble();
    }
}

void RattleToyRocket(FrizoCell& cell) {
    if (cell.BlockType() == eBlockType_TOYROCKET) {
        cell.linkBlock->PlayAnimation("MissionObj_58_ToyRocket_shake", 0, false, true);
    }
}

}  // namespace frizo
