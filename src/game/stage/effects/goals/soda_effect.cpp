/*
 * Fires a soda bottle's jet at a list of cells. The init method notes the target blocks by unique
 * key and starts Fire, which waits, passes the cells one by one to SodaBottleFire, and then waits
 * for the burst to go out. EndSodaFire clears the mark on the noted blocks and switches the node
 * off, and OnDisable then lets the game flow check the mission.
 */
#include "game/stage/effects/goals/soda_effect.h"

#include "game/stage/board/obstacles/hit.h"
#include "game/stage/effects/stage_tools.h"
#include "game/stage/effects/strike.h"

namespace frizo {
namespace {

constexpr float kFireDelay = 0.3f;
constexpr Strike kSodaStrike{.chocolateDamage = 2};

// The block is looked up anew on each call, since a blow in the loops below may take it from the
// cell.
bool HasHitPoints(const FrizoCell& cell) {
    return cell.linkBlock && cell.linkBlock->blockInfo.nHP > 0;
}

void SoakCake(const Hit& hit) {
    // The loop runs over a copy, so the block's own list may change while its slices are hit.
    for (const Handle<FrizoCell> slice : CellList(hit.block.lLargeLinkCell)) {
        while (HasHitPoints(*slice)) {
            HitCake(hit.On(*slice));
        }
    }
}

// Destroys a large obstacle, and leaves any other so weak that the strike which follows does.
void Soak(FrizoCell& cell) {
    const Hit hit{.cell = cell, .overlap = true};
    switch (hit.info.type) {
        case eBlockType_CHOCOLATE:
            while (HasHitPoints(cell)) {
                kSodaStrike.RemoveCanToss(cell);
            }
            break;
        case eBlockType_KING_PINATA:
            while (HasHitPoints(cell)) {
                Stage().dCheckOverlapSound.clear();
                RemoveKingPinata({cell});
            }
            break;
        case eBlockType_PAINT:
            if (hit.info.colorType == eColorType_NONE) {
                HitObstacle(hit);
            }
            break;
        case eBlockType_BOWLINGPIN:
            // KnockPin does the work and its result ends the loop. The block is tested first, as
            // the last knock may have removed it.
            while (cell.linkBlock && KnockPin(hit)) {
            }
            break;
        case eBlockType_CRAZYCOW:
            if (!hit.block.IsRunningCow()) {
                SetCowOff(hit);
            }
            break;
        case eBlockType_CAKE:
            SoakCake(hit);
            break;
        // The empty case keeps a bottle out of the default, which would cut its hit points to 1.
        case eBlockType_SODA_BOTTLE:
            break;
        case eBlockType_DOLLBOX:
            hit.info.nHP = 1;
            hit.ShowHP();
            hit.Particle(1);
            break;
        default:
            // A hedge's light that is out already must not count again.
            hit.info.nHP = std::min(hit.info.nHP, 1);
    }
}

}  // namespace

COMPONENT(FrizoSodaEffect) {
    FIELDS(objBurstEffect);
}

void FrizoSodaEffect::SodaBottleFire(FrizoCell& cell) {
    // A blind in front takes the whole jet, and the block behind it is left alone.
    if (const Handle<FrizoWall> blind = cell.linkBlock ? Game().GetFrontBlindCell(cell) : nullptr) {
        blind->AllDemageBlind();
    } else if (Game().RemoveableBlockWithSoda(cell)) {
        Soak(cell);
        cell.BreakFront(true);
        // Soaking or breaking the front may have emptied the cell, so the block is tested again. A
        // cow has had its turn in Soak.
        if (cell.linkBlock && cell.BlockType() != eBlockType_CRAZYCOW) {
            kSodaStrike.On(cell);
        }
    } else if (!cell.linkBlock) {
        StrikeEmptyCell(cell);
    } else if (cell.IsCaged()) {
        cell.BreakFront(true);
    }
}

void FrizoSodaEffect::init(const CellList& targets) {
    lRemoveSodaBottle.clear();
    for (const Handle<FrizoCell> cell : targets) {
        Stage().dCheckCell.erase(cell->pCoord);
        if (cell->linkBlock) {
            // A block that covers several targets has one key and is kept once.
            lRemoveSodaBottle.emplace(cell->linkBlock->blockInfo.nCreateUniqueKey, cell->linkBlock);
        }
    }
    // The burst must be on before Fire comes to wait for it, or the shot would end at once.
    objBurstEffect->SetActive(true);
    GetNode().SetActive(true);
    StartRoutine(Fire(targets));
}

// The list is taken by value because the routine outlives the call that passed it.
Routine FrizoSodaEffect::Fire(CellList targets) {
    co_await Seconds(kFireDelay);
    for (const Handle<FrizoCell> cell : targets) {
        SodaBottleFire(*cell);
        co_await NextFrame();
    }
    Game().CheckEncourage();
    co_await While([this] { return objBurstEffect->IsActive(); });
    EndSodaFire();
}

void FrizoSodaEffect::EndSodaFire() {
    Stage().dCheckWall.clear();
    for (const auto& [key, block] : lRemoveSodaBottle) {
        // A block object can be in use again under a new key by now, and then its mark is not this
        // shot's to clear.
        if (block->blockInfo.nCreateUniqueKey == key) {
            block->bIsSodaBottle = false;
        }
    }
    GetNode().SetActive(false);
}

void FrizoSodaEffect::OnDisable() {
    // This effect must leave the running count before the mission check, or it would still be
    // counted there.
    running.Set(false);
    Game().bIsSodaFireCheck = false;
    Game().CheckWhenMissionClear();
}

}  // namespace frizo
