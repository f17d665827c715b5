/*
 * Works out what a match or a special does to the cells it reaches. RemoveMatchBlocks clears the
 * records of the previous removal, then passes each matched cell through CheckMissionBlock before
 * removing its block. There the cell's own bubble comes first; after that a match hits the
 * neighbours and a special hits the cell itself, both through CheckFrizoProcessBlock. dCheckCell
 * keeps a cell from being hit again in the same removal, and the overlap sets do the same for
 * sounds in PlayFX.
 */
#include "game/foundation/sound/game_sound_manager.h"
#include "game/stage/board/board.h"
#include "game/stage/board/obstacles/hit.h"
#include "game/stage/effects/block_match.h"
#include "game/stage/gameflow/game_manager.h"

namespace frizo {
namespace {

constexpr int kSoundMouse = 54;
constexpr int kSoundSnailHides = 87;

// These leave through exits; no hit harms them.
bool IsTraveller(eBlockType type) {
    return type == eBlockType_DOLL || type == eBlockType_GIANT_DOLL || type == eBlockType_TOYROCKET ||
           type == eBlockType_VIMP;
}

// A jail gives way to any hit, a gold cage only to a special.
void HitCage(FrizoCell& cell, bool bySpecial, bool bIsOverlapSound, int nFlag) {
    if (cell.cellInfo.subType == eSubCellType_JAIL || (cell.IsCaged() && bySpecial)) {
        cell.BreakFront(bIsOverlapSound, nFlag);
    }
}

// A block type above PURPLE keeps its bubble, which just wobbles. Otherwise the bubble breaks, and
// a special also removes the block inside; for a match, RemoveMatchBlocks does that afterwards.
void HitBubble(FrizoCell& cell, bool bySpecial, bool bIsOverlapSound) {
    if (cell.BlockType() > eBlockType_PURPLE) {
        cell.WobbleBubble();
        return;
    }
    cell.BreakFront(bIsOverlapSound);
    if (bySpecial) {
        cell.linkBlock.As<FrizoBlockMatch>()->Remove(false, false);
    }
}

}  // namespace

void FrizoCell::RemoveMatchBlocks(bool bIsSpecial) {
    FrizoGameStageManager& stage = *FrizoGameStageManager::I();
    stage.dCheckCell.clear();
    stage.dCheckOverlapSound.clear();
    stage.dCheckOverlapSoundFront.clear();
    for (const Handle<FrizoCell>& cell : CellList(lMatchCell)) {
        if (!cell->linkBlock || cell->linkBlock->bIsFrontWall) {
            continue;
        }
        cell->SetProtection(false);
        cell->DisableDrop(fDefaultDisableDropTime);
        CheckMissionBlock(cell, false, false, 0);
        // Read again here, because the checks above may have changed the cell's block.
        if (const Handle<FrizoBlockMatch> block = cell->linkBlock.As<FrizoBlockMatch>()) {
            block->Remove(true, bIsSpecial);
        }
    }
    FrizoGameManager::I()->CheckEncourage();
}

void FrizoCell::CheckMissionBlock(Handle<FrizoCell> bCell, bool bSpecial, bool bIsOverlapSound, int nSpecialType) {
    if (!bCell->linkBlock || bCell->linkBlock->bIsFrontWall) {
        return;
    }
    // A copy, since HitBubble can remove the block and the hits below still need its type.
    const FrizoBlockInfo hitter = bCell->linkBlock->blockInfo;
    if (bCell->cellInfo.subType == eSubCellType_BUBBLE) {
        HitBubble(*bCell, bSpecial, bIsOverlapSound);
    }
    if (IsTraveller(hitter.type)) {
        HitCage(*bCell, bSpecial, bIsOverlapSound, kFxFront);
    } else if (bSpecial) {
        CheckSpecialFrizoProcessBlock(bCell, hitter, bIsOverlapSound, nSpecialType);
    } else {
        for (const Handle<FrizoCell>& neighbour : bCell->Neighbours()) {
            if (neighbour) {
                CheckFrizoProcessBlock(neighbour, hitter, bIsOverlapSound, false, 0);
            }
        }
    }
    FrizoGameManager::I()->CheckWhenMissionClear();
}

bool FrizoCell::CheckFrizoProcessBlock(Handle<FrizoCell> cell, const FrizoBlockInfo& blockInfo, bool bIsOverlapSound,
                                       bool bIsSpecial, int nSpecialType) {
    FrizoGameStageManager& stage = *FrizoGameStageManager::I();
    // A cell already hit reports true, meaning there is nothing more to do, unless this kind of
    // special has not been recorded for it. Then false lets CheckSpecialFrizoProcessBlock go on to
    // HitToughObstacle, so a second kind of special in a chain can still count.
    if (!stage.dCheckCell.insert(cell->pCoord).second) {
        return nSpecialType == 0 || stage.dCheckCellSpecialFrizo.at(nSpecialType).contains(cell->pCoord);
    }
    if (cell->linkBlock && cell->linkBlock->bIsFrontWall) {
        if (const Handle<FrizoWall> blind = FrizoGameManager::I()->GetFrontBlindCell(cell)) {
            blind->HitBlind(kWallHitOnce);
        }
        return true;
    }
    // The cage takes the whole hit, whether or not it breaks, and the block behind it is left
    // alone.
    if (!cell->linkBlock || cell->IsCaged()) {
        HitCage(*cell, bIsSpecial, bIsOverlapSound, kFxPlain);
        return true;
    }
    const eColorType matched = bIsSpecial ? eColorType_NONE : ColourOf(blockInfo.type);
    return HitObstacle({*cell, matched, bIsOverlapSound});
}

void FrizoCell::CheckSpecialFrizoProcessBlock(Handle<FrizoCell> cell, const FrizoBlockInfo& blockInfo,
                                              bool bIsOverlapSound, int nSpecialType) {
    // HitObstacle may have removed the block, and a Hit cannot be built without one.
    if (!CheckFrizoProcessBlock(cell, blockInfo, bIsOverlapSound, true, nSpecialType) && cell->linkBlock) {
        HitToughObstacle({*cell, eColorType_NONE, bIsOverlapSound}, nSpecialType);
    }
}

// Reads linkBlock, so it must run before the block is removed. The effect may start from another
// cell, such as another piece of a large object.
void FrizoCell::CollectBlock(FrizoCell& flightStart) {
    FrizoGameManager& game = *FrizoGameManager::I();
    Board().lFrizoBlock.push_back(linkBlock->blockInfo);
    game.AddCheckPraiseBlockInfo(this);
    game.MakeMissionGetEffect(flightStart, eSubCellType_None);
}

void FrizoCell::Metamorphosis() {
    const eBlockType type = BlockType();
    if ((type != eBlockType_CHEESE && type != eBlockType_SNAILBRO) || linkBlock->blockInfo.nHP != 1) {
        return;
    }
    const bool isMouse = type == eBlockType_CHEESE;
    linkBlock->blockInfo.nHP = 2;
    linkBlock->PlayAnimation(isMouse ? "MissionObj_51_CheeseMouse_Hide" : "MissionObj_32_snail_hide", 0, true, true);
    PlayFX(kFxPlain, type, isMouse ? kSoundMouse : kSoundSnailHides, false);
}

Routine FrizoCell::WaitCrayCowEndSpecial(Handle<FrizoCell> bCell, bool bIsOverlapSound) {
    // Held across the wait, because by then another block may be in bCell; cLink gives the cow's
    // cell at that time.
    const Handle<FrizoBlockBase> cow = bCell->linkBlock;
    co_await While([] { return FrizoGameManager::I()->bIsSpecial; });
    if (cow->cLink && cow->IsRunningCow()) {
        SetCowOff({*cow->cLink, eColorType_NONE, bIsOverlapSound});
    }
}

void FrizoCell::PlayFX(int nFlag, int nType, int nSound, bool bIsOverlapSound) {
    // The flag is the index into the array below, so a flag outside the range plays nothing.
    if (nFlag < kFxPlain || nFlag > kFxSpecial) {
        return;
    }
    FrizoGameStageManager& stage = *FrizoGameStageManager::I();
    const std::array played{&stage.dCheckOverlapSound, &stage.dCheckOverlapSoundFront,
                            &stage.dCheckOverlapSoundSpecail};
    // With bIsOverlapSound the type is not recorded, so a later call without it can still sound
    // once.
    if (bIsOverlapSound || played[nFlag]->insert(nType).second) {
        GameSoundManager::I()->PlaySound("FX", std::to_string(nSound));
    }
}

}  // namespace frizo
