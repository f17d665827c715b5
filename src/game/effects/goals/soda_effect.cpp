/*
 * Fires soda at a list of cells, one cell a frame, and releases the bottles afterwards. init notes
 * the blocks on the targets and starts Fire, which passes each cell to SodaBottleFire and closes
 * with EndSodaFire once the burst is over. Large obstacles are taken apart here by the Soak
 * helpers, while others are weakened and left to the common strike. The helpers share the stage
 * manager's sets of cells, walls and sounds already dealt with.
 */
#include "game/effects/goals/soda_effect.h"

#include "game/effects/stage_tools.h"
#include "game/effects/strike.h"

namespace frizo {
namespace {

constexpr float kFireDelay = 0.3f;
constexpr Strike kSodaStrike{.chocolateDamage = 2};

constexpr int kSoundPaint = 27;
constexpr int kSoundPinataHit = 30;
constexpr int kSoundPinataBreaks = 31;
constexpr int kSoundCowRuns = 92;
constexpr int kSoundCakeSlice = 111;
constexpr int kSoundCakeBreaks = 112;
// The part that shows slice 0; slice 3 is part 5.
constexpr int kFirstSlicePart = 2;

// False for a cell that has lost its block, so the loops in Soak also end when a blow takes the
// block away.
bool HasHitPoints(const FrizoCell& cell) {
    return cell.linkBlock && cell.linkBlock->blockInfo.nHP > 0;
}

void SoakPaint(FrizoCell& cell) {
    FrizoBlockBase& paint = *cell.linkBlock;
    // Paint that has its colour already is left alone, without sound or particles.
    if (paint.blockInfo.colorType != eColorType_NONE) {
        return;
    }
    paint.blockInfo.colorType = Board().stageInfo.createMatchBlockInfo.PickColour();
    FrizoCell::PlayFX(kFxPlain, eBlockType_PAINT, kSoundPaint, true);
    FrizoCell::PlayEffectParticle(cell, 0);
    paint.SetSprite(eSpriteType_COLOR, -1);
}

// One blow to the whole group. Each piece loses a hit point, but sound, score and animation come
// from the start piece alone, so they happen once. Soak repeats the call: pieces with 3 hit points
// go to 2, 1 and 0, and the third blow removes them.
void RemoveKingPinata(FrizoCell& cell) {
    // The set remembers which kinds have sounded in this move; emptying it lets each blow be
    // heard.
    Stage().dCheckOverlapSound.clear();
    for (const Handle<FrizoCell> piece : Board().GroupCells(cell.linkBlock->blockInfo.nGroupIndex)) {
        const Handle<FrizoBlockBase> block = piece->linkBlock;
        if (!block) {
            continue;
        }
        const int left = --block->blockInfo.nHP;
        if (block->blockInfo.bIsLargeStart && left > 0) {
            FrizoCell::PlayFX(kFxPlain, eBlockType_KING_PINATA, kSoundPinataHit, false);
            FrizoCell::PlayEffectParticle(piece, 0);
            block->PlayAnimation("MissionObj_37_bigPinata_wave", 0, false, true);
            block->SetSprite(eSpriteType_NONE, left);
        } else if (block->blockInfo.bIsLargeStart) {
            FrizoCell::PlayFX(kFxPlain, eBlockType_KING_PINATA, kSoundPinataBreaks, false);
            ScoreBlock(block->blockInfo);
            FrizoCell::PlayEffectParticle(piece, 1);
        }
        if (left <= 0) {
            RemovePiece(*piece);
        }
    }
}

void KnockAllPinsOver(FrizoCell& anchor) {
    FrizoBlockInfo& info = anchor.linkBlock->blockInfo;
    // The reference info points into the anchor's block, which therefore has to stay until the
    // last pin is taken; SoakAlley removes the piece only after that.
    const auto takePin = [&](eColorType colour, int place) {
        BurstPin(anchor, colour, place);
        ScoreBlock(info);
        anchor.CollectBlock();
    };
    // A coloured alley counts its pins in nHP: 3 takes places 2, 1 and 0. Without a colour, the
    // pins stand in a list with colours of their own and indices from 1, so index 4 is place 3.
    if (info.colorType != eColorType_NONE) {
        while (info.nHP > 0) {
            takePin(info.colorType, --info.nHP);
        }
        return;
    }
    // The block's list is emptied before the first pin falls, and the loop runs over the old
    // contents, which it owns.
    for (const cColorBottleInfo& pin : std::exchange(anchor.linkBlock->lColorBottleInfo, {})) {
        takePin(pin.eColor, pin.nIndex - 1);
        FrizoCell::PlayFX(kFxPlain, eBlockType_BOWLINGPIN, kSoundPinFalls, true);
    }
}

void SoakAlley(FrizoCell& cell) {
    for (const Handle<FrizoCell> piece : Board().GroupCells(cell.linkBlock->blockInfo.nGroupIndex)) {
        // The alley's other cells are marked as hit in this wave, even one that holds no block.
        if (piece != &cell) {
            Stage().dCheckCell.insert(piece->pCoord);
        }
        if (!piece->linkBlock) {
            continue;
        }
        if (piece->linkBlock->blockInfo.bIsLargeStart) {
            KnockAllPinsOver(*piece);
        }
        FrizoCell::PlayEffectParticle(piece, kParticleBreak);
        RemovePiece(*piece);
        FrizoCell::PlayFX(kFxPlain, eBlockType_BOWLINGPIN, kSoundAlleyBreaks, true);
    }
}

void SoakCake(FrizoCell& cell) {
    const CellList slices = cell.linkBlock->lLargeLinkCell;
    for (int index = 0; index < std::ssize(slices); ++index) {
        FrizoCell& slice = *slices[index];
        if (!HasHitPoints(slice)) {
            continue;
        }
        slice.linkBlock->PlayAnimation("MissionObj_62_Cake_shake2", 0, false, true);
        if (--slice.linkBlock->blockInfo.nHP == 0) {
            // The slices' parts belong to the first cell's block, not to the slice's own: slice 2
            // hides part 4 there.
            slices.front()->linkBlock->ShowPart(kFirstSlicePart + index, false);
            ScoreBlock(slice.linkBlock->blockInfo);
            slice.CollectBlock();
            FrizoCell::PlayEffectParticle(cell, 0, kFirstSlicePart + index);
            FrizoCell::PlayFX(kFxPlain, eBlockType_CAKE, kSoundCakeSlice, true);
        }
    }
    // Whatever hit points the slices have left, the cake breaks and the struck cell's block is
    // removed.
    FrizoCell::PlayFX(kFxPlain, eBlockType_CAKE, kSoundCakeBreaks, true);
    FrizoCell::PlayEffectParticle(cell, 1);
    cell.linkBlock->Remove();
}

void StartleCow(FrizoBlockBase& cow) {
    if (cow.IsRunningCow()) {
        return;
    }
    FrizoCell::PlayFX(kFxPlain, eBlockType_CRAZYCOW, kSoundCowRuns, true);
    // Direction is kept in the colour: none means left, any other right.
    const bool facesLeft = cow.blockInfo.colorType == eColorType_NONE;
    cow.PlayAnimation(facesLeft ? "MissionObj_59_CrazyCowL_run" : "MissionObj_59_CrazyCowR_run", 0, true, true);
}

// Destroys a large obstacle, and leaves any other so weak that the strike which follows does.
void Soak(FrizoCell& cell) {
    FrizoBlockBase& block = *cell.linkBlock;
    switch (block.blockInfo.type) {
        case eBlockType_CHOCOLATE:
            // Ends only because OnChocolate lowers the hit points or takes the block away.
            while (HasHitPoints(cell)) {
                kSodaStrike.OnChocolate(cell);
            }
            break;
        case eBlockType_KING_PINATA:
            while (HasHitPoints(cell)) {
                RemoveKingPinata(cell);
            }
            break;
        case eBlockType_PAINT:
            SoakPaint(cell);
            break;
        case eBlockType_BOWLINGPIN:
            SoakAlley(cell);
            break;
        case eBlockType_CRAZYCOW:
            StartleCow(block);
            break;
        case eBlockType_CAKE:
            SoakCake(cell);
            break;
        case eBlockType_SODA_BOTTLE:
            break;
        case eBlockType_DOLLBOX:
            block.blockInfo.nHP = 1;
            block.SetSprite(eSpriteType_NONE, -1);
            FrizoCell::PlayEffectParticle(cell, 1);
            break;
        default:
            block.blockInfo.nHP = 1;
    }
}

// The first case that fits wins. A blind takes the blow in place of the block behind it; a block
// that can't be removed but is caged loses just its front layer.
void SodaBottleFire(FrizoCell& cell) {
    if (const Handle<FrizoWall> blind = cell.linkBlock ? Game().GetFrontBlindCell(cell) : nullptr) {
        blind->AllDemageBlind();
    } else if (Game().RemoveableBlockWithSoda(cell)) {
        Soak(cell);
        cell.BreakFront(true);
        // Soak may have taken the block away, so the cell is looked at again. A cow is only
        // startled, never struck here.
        if (cell.linkBlock && cell.BlockType() != eBlockType_CRAZYCOW) {
            kSodaStrike.On(cell);
        }
    } else if (!cell.linkBlock) {
        StrikeEmptyCell(cell);
    } else if (cell.IsCaged()) {
        cell.BreakFront(true);
    }
}

}  // namespace

COMPONENT(FrizoSodaEffect) {
    FIELDS(objBurstEffect);
}

void FrizoSodaEffect::init(const CellList& targets) {
    lRemoveSodaBottle.clear();
    for (const Handle<FrizoCell> cell : targets) {
        // Forgets earlier hits on the targets, so that this wave can count them anew.
        Stage().dCheckCell.erase(cell->pCoord);
        if (cell->linkBlock) {
            // Cells that share a key leave one entry, as emplace ignores a repeated key.
            lRemoveSodaBottle.emplace(cell->linkBlock->blockInfo.nCreateUniqueKey, cell->linkBlock);
        }
    }
    objBurstEffect->SetActive(true);
    GetNode().SetActive(true);
    StartRoutine(Fire(targets));
}

// The list is taken by value because the routine lives on after init returns; a reference could
// dangle after the first co_await.
Routine FrizoSodaEffect::Fire(CellList targets) {
    co_await Seconds(kFireDelay);
    for (const Handle<FrizoCell> cell : targets) {
        SodaBottleFire(*cell);
        co_await NextFrame();
    }
    Game().CheckEncourage();
    // This class switches the burst on but not off, so the bottles stay marked until something
    // else ends it.
    co_await While([this] { return objBurstEffect->IsActive(); });
    EndSodaFire();
}

void FrizoSodaEffect::EndSodaFire() {
    Stage().dCheckWall.clear();
    for (const auto& [key, block] : lRemoveSodaBottle) {
        // A block whose key has changed since init is no longer the one that was noted, and keeps
        // its flag.
        if (block->blockInfo.nCreateUniqueKey == key) {
            block->bIsSodaBottle = false;
        }
    }
    GetNode().SetActive(false);
}

void FrizoSodaEffect::OnDisable() {
    running.Set(false);
    // Lowered before the mission check, so that the check finds the soda finished.
    Game().bIsSodaFireCheck = false;
    Game().CheckWhenMissionClear();
}

}  // namespace frizo
