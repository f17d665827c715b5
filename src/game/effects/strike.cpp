/*
 * Carries one hit into a board cell and plays out what it does there. Strike::On stops the drop,
 * lets a wall in front take the hit, then runs the cell's mission check, and after that deals with
 * chocolate or removes the block. Pins, empty cells and toy rockets have functions of their own,
 * which On does not call. Marks keep a piece of several cells from being hit again: dCheckWall for
 * walls, struckChocolate for chocolate, handled for pins.
 */
#include "game/effects/strike.h"

#include <algorithm>

#include "game/effects/block_match.h"
#include "game/effects/stage_tools.h"

namespace frizo {
namespace {

constexpr int kSoundChocolateHit = 25;
constexpr int kSoundChocolateBreaks = 26;

// A blind counts as already hit while any wall linked to it has its coordinate in dCheckWall. The
// mark goes in before DemageBlind runs.
void StrikeCoverWall(FrizoCell& cell, int wallKind) {
    const Handle<FrizoWall> blind = Game().GetFrontBlindCell(cell);
    const auto isMarked = [](Handle<FrizoWall> piece) { return Stage().dCheckWall.contains(piece->wallInfo.pCoord); };
    if (!blind || std::ranges::any_of(blind->lBlindLinkWall, isMarked)) {
        return;
    }
    blind->nDemageType = wallKind;
    Stage().dCheckWall.insert(blind->wallInfo.pCoord);
    blind->DemageBlind(blind);
}

bool IsReserved(const FrizoBlockInfo& info) {
    const int key = info.nCreateUniqueKey;
    return Game().dMakePea.contains(key) || Game().dMakeDoll.contains(key) || Game().dMakeBallon.contains(key);
}

// Only the large start piece shows and collects a hit, and only while points remain; the final
// blow is left to OnChocolate. With nHP at 3, the particle gets 3 and the sprite 2. Extra rounds
// can push nHP below zero.
void ChipChocolate(FrizoCell& struck, FrizoCell& piece) {
    FrizoBlockBase& block = *piece.linkBlock;
    const int left = --block.blockInfo.nHP;
    ScoreBlock(block.blockInfo);
    if (left <= 0 || !block.blockInfo.bIsLargeStart) {
        return;
    }
    FrizoCell::PlayFX(kFxPlain, eBlockType_CHOCOLATE, kSoundChocolateHit, false);
    FrizoCell::PlayEffectParticle(piece, left + 1);
    block.PlayAnimation("MissionObj_34_ChocoBox_Shake2", 0, false, true);
    block.SetSprite(eSpriteType_NONE, left);
    CollectPiece(struck, piece);
}

// Takes one pin off the anchor's count or list, and answers how many still stand.
int TakePin(FrizoCell& anchor) {
    FrizoBlockInfo& info = anchor.linkBlock->blockInfo;
    // With a colour set, the pins are alike and nHP counts them; otherwise each entry of the list
    // is a pin with its own colour. An empty list answers 0, so the caller removes the alley.
    if (info.colorType != eColorType_NONE) {
        BurstPin(anchor, info.colorType, --info.nHP);
        return info.nHP;
    }
    std::vector<cColorBottleInfo>& pins = anchor.linkBlock->lColorBottleInfo;
    // The upper end of Range is left out: three pins draw index 0 or 1, a single pin index 0.
    // BurstPin reads through the iterator, so it must come before erase, which invalidates it.
    if (!pins.empty()) {
        // The last pin of the list always falls last.
        const auto pin = pins.begin() + Random::Range(0, static_cast<int>(pins.size()) - 1);
        BurstPin(anchor, pin->eColor, pin->nIndex - 1);
        pins.erase(pin);
    }
    return static_cast<int>(pins.size());
}

void KnockPinOver(FrizoCell& struck, FrizoCell& anchor) {
    FrizoBlockBase& alley = *anchor.linkBlock;
    const int standing = TakePin(anchor);
    ScoreBlock(alley.blockInfo);
    CollectPiece(struck, anchor);
    alley.PlayAnimation("MissionObj_39_bowling_shake", 0, false, true);
    // A one-colour alley that loses its last pin goes straight to the break; a mixed one plays the
    // fall as well.
    if (standing > 0 || alley.blockInfo.colorType == eColorType_NONE) {
        FrizoCell::PlayFX(kFxPlain, eBlockType_BOWLINGPIN, kSoundPinFalls, true);
        alley.SetSprite(eSpriteType_COLOR, -1);
    }
    if (standing <= 0) {
        FrizoCell::PlayFX(kFxPlain, eBlockType_BOWLINGPIN, kSoundAlleyBreaks, true);
        FrizoCell::PlayEffectParticle(anchor, kParticleBreak);
        RemovePiece(anchor);
    }
}

}  // namespace

bool Strike::On(Handle<FrizoCell> cell) const {
    if (!cell || cell->IsLock()) {
        return false;
    }
    cell->DisableDrop();
    if (!cell->linkBlock) {
        return false;
    }
    if (cell->linkBlock->bIsFrontWall) {
        StrikeCoverWall(*cell, wallKind);
        return false;
    }

    // Read before CheckMissionBlock, which may change the cell: a cover that was there has taken
    // the hit, so the block behind it is not removed here.
    const bool hadFront = cell->cellInfo.subType != eSubCellType_None;
    cell->CheckMissionBlock(cell, true, true, checkSlot);
    const Handle<FrizoBlockMatch> block = cell->linkBlock.As<FrizoBlockMatch>();
    if (hadFront || !block) {
        return true;
    }
    const FrizoBlockInfo& info = block->blockInfo;
    if (info.type == eBlockType_CHOCOLATE) {
        OnChocolate(*cell);
        return true;
    }
    if (isSweep && info.IsMatchBlock()) {
        FrizoCell::PlayFX(kFxPlain, info.type, kSoundBlockPops, true);
    }
    // A sweep leaves reserved blocks standing; any other strike removes them too.
    if (!isSweep || !IsReserved(info)) {
        block->Remove(false, false);
    }
    return true;
}

// Damage goes to the whole group, not just the struck cell. When struckChocolate is given, the
// first strike enters the group there and later ones return.
void Strike::OnChocolate(FrizoCell& cell) const {
    const int group = cell.linkBlock->blockInfo.nGroupIndex;
    if (chocolateDamage == 0 || (struckChocolate && !struckChocolate->insert(group).second)) {
        return;
    }
    Stage().dCheckOverlapSound.clear();
    for (const Handle<FrizoCell> piece : Board().GroupCells(group)) {
        if (!piece->linkBlock) {
            continue;
        }
        for (int round = 0; round < chocolateDamage; ++round) {
            ChipChocolate(cell, *piece);
        }
        if (piece->linkBlock->blockInfo.nHP <= 0) {
            PlayEffectSound(kSoundChocolateBreaks);
            FrizoCell::PlayEffectParticle(piece, kParticleBreak);
            RemovePiece(*piece);
        }
    }
    Game().CheckWhenMissionClear();
}

// The cell must hold a block. The group's other cells go into handled, so a sweep that crosses the
// alley does not knock it once per cell.
void StrikePins(FrizoCell& cell, CellSet& handled) {
    if (handled.contains(cell.pCoord)) {
        return;
    }
    for (const Handle<FrizoCell> piece : Board().GroupCells(cell.linkBlock->blockInfo.nGroupIndex)) {
        if (piece != &cell) {
            handled.insert(piece->pCoord);
        }
        if (piece->linkBlock && piece->linkBlock->blockInfo.bIsLargeStart) {
            KnockPinOver(cell, *piece);
        }
    }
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

void ScoreBlock(const FrizoBlockInfo& info) {
    Game().AddScore(FrizoGameManager::GetScoreWithBlock(info, eSpecialMatchType_NONE));
}

// Reads the struck cell's block, so it has to run before that block is removed.
void CollectPiece(FrizoCell& struck, FrizoCell& anchor) {
    Board().lFrizoBlock.push_back(struck.linkBlock->blockInfo);
    Game().AddCheckPraiseBlockInfo(struck);
    Game().MakeMissionGetEffect(anchor, eSubCellType_None);
}

void BurstPin(FrizoCell& anchor, eColorType colour, int place) {
    if (const int number = FourColourNumber(colour); number > 0) {
        FrizoCell::PlayEffectParticle(anchor, number, place);
    }
}

void RemovePiece(FrizoCell& cell) {
    cell.DisableDrop();
    cell.linkBlock->Remove();
}

}  // namespace frizo
