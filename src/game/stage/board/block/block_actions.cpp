/*
 * Carries out what blocks do on their own: leave through an exit, launch as a toy rocket, run as a
 * cow, and send goal effects flying. A rocket or cow first lists the cells ahead in lRemove; each
 * call of Sweep then strikes at most one of them, once the moving picture has reached it. The end
 * handlers undo what the start marked or counted and pass to EndAction, which scores and removes
 * the block.
 */
#include "game/stage/board/board.h"
#include "game/stage/effects/goals/object_make_effect.h"
#include "game/stage/effects/specials/check_slots.h"
#include "game/stage/effects/stage_tools.h"
#include "game/stage/effects/strike.h"

namespace frizo {
namespace {

constexpr int kSoundLaunch = 94;
constexpr int kSweetsPerAction = 2;

bool IsExit(const Handle<FrizoCell>& cell) {
    return cell && cell->cellInfo.type == eCellType_OUT;
}

Handle<FrizoObjecMakeEffect> StartFlightFrom(const Node& emitter) {
    return SpawnEffect<FrizoObjecMakeEffect>("FrizoObjecMakeEffect", emitter.position);
}

}  // namespace

bool FrizoBlockBase::CheckDuck(eBlockType type) {
    // A giant doll leaves from the row above the exit. It scores once here for the whole group,
    // and among its pieces IsCollectedOnRemoval counts only the one with bIsLargeStart.
    if (type == eBlockType_GIANT_DOLL && IsExit(cLink->bottomCell())) {
        AddScore();
        for (const Handle<FrizoCell>& piece : Board().GroupCells(blockInfo.nGroupIndex)) {
            piece->linkBlock->Remove();
        }
        return true;
    }
    // Protection is tested before the score, because Remove does nothing in a protected cell and
    // the doll would score again at the next check.
    if ((type == eBlockType_DOLL || type == eBlockType_DOLLBOX) && IsExit(cLink) && !cLink->bIsProtection) {
        Game().dPreDollGet.erase(nPreDollIndex);
        AddScore();
        Remove();
        return true;
    }
    return false;
}

// It also leaves from the back of whatever is just leaving.
bool FrizoBlockBase::CheckVimp() {
    if (!cLink || blockInfo.type != eBlockType_VIMP) {
        return false;
    }
    const Handle<FrizoCell> below = cLink->bottomCell();
    const eBlockType carrier = below ? below->BlockType() : eBlockType_NONE;
    // A small carrier leaves from the exit cell itself, a giant doll from the cell above it, as in
    // CheckDuck. Of three vimps stacked on an exit, the lowest two pass and the third has to wait.
    // With no cell below, carrier is eBlockType_NONE and below is not used.
    const bool isCarrierLeaving =
        IsExit(below) ? carrier == eBlockType_DOLL || carrier == eBlockType_DOLLBOX || carrier == eBlockType_VIMP
                      : carrier == eBlockType_GIANT_DOLL && IsExit(below->bottomCell());
    if (!IsExit(cLink) && !isCarrierLeaving) {
        return false;
    }
    Remove();
    return true;
}

void FrizoBlockBase::AimAlong(Point step) {
    lRemove.clear();
    dCantossIndex.clear();
    // Nearest first, which Sweep relies on. Locked or missing cells are left out but do not end
    // the line.
    for (int distance = 1; distance <= kActionReach; ++distance) {
        if (const Handle<FrizoCell> cell = Board().CellAt(cLink->pCoord + step * distance); cell && !cell->IsLock()) {
            lRemove.push_back(cell);
        }
    }
}

void FrizoBlockBase::PopOwnBubble() {
    if (cLink->cellInfo.subType == eSubCellType_BUBBLE) {
        cLink->BreakFront(true);
    }
}

bool FrizoBlockBase::CheckToyRocket() {
    if (!IsExit(cLink)) {
        return false;
    }
    PopOwnBubble();
    AimAlong(kStepUp);
    // Sweep uses up lRemove, so EndToyRocket needs its own copy to unmark the cells already
    // struck.
    lRemoveToyRocket = lRemove;
    for (const Handle<FrizoCell>& cell : lRemove) {
        cell->DisableDrop();
        cell->bIsToyRocket = true;
        if (cell->linkBlock) {
            cell->linkBlock->bIsToyRocketLaunch = true;
        }
    }
    bIsToyRocketLaunch = true;
    Stage().dCheckCell.clear();
    FrizoCell::PlayFX(kFxPlain, eBlockType_TOYROCKET, kSoundLaunch, false);
    ++Game().nToyRocketActionCount;
    PlayAnimation("MissionObj_58_ToyRocket_launch", 0, true, true);
    // Counted at launch, since IsCollectedOnRemoval leaves rockets out.
    cLink->CollectBlock();
    return true;
}

void FrizoBlockBase::ToyRocketLaunch() {
    // With the flame at y 300, a next target at 240 is struck, while one at 320 has to wait.
    Sweep([flame = objToyRocketBooster->WorldPosition()](Vec2 cell) { return flame.y >= cell.y; });
}

void FrizoBlockBase::EndToyRocket() {
    for (const Handle<FrizoCell>& cell : std::exchange(lRemoveToyRocket, {})) {
        cell->bIsToyRocket = false;
        if (cell->linkBlock) {
            cell->linkBlock->bIsToyRocketLaunch = false;
        }
    }
    --Game().nToyRocketActionCount;
    EndAction();
}

bool FrizoBlockBase::IsRunningCow() const {
    // bIsCrazyCowRun is not set until the clip calls CrazyCowRunStart; the hit points cover the
    // time before that.
    return blockInfo.type == eBlockType_CRAZYCOW && (bIsCrazyCowRun || blockInfo.nHP >= kCowRunningHP);
}

std::string FrizoBlockBase::CowClip(std::string_view action) const {
    return fmt::format("MissionObj_59_CrazyCow{}_{}", blockInfo.colorType == eColorType_NONE ? 'L' : 'R', action);
}

void FrizoBlockBase::CrazyCowRunStart(int nFlag) {
    FrizoGameManager& game = Game();
    PopOwnBubble();
    AimAlong(nFlag != 0 ? kStepLeft : kStepRight);
    for (const Handle<FrizoCell>& cell : lRemove) {
        if (cell->linkBlock) {
            game.dPreHitCow.emplace(cell->linkBlock->GetUniqueKey(), cell->linkBlock);
        }
    }
    cLink->CollectBlock();
    Stage().dCheckCell.clear();
    bIsCrazyCowRun = true;
    game.CheckWhenMissionClear();
}

void FrizoBlockBase::CrazyCowRun(int direction) {
    const Vec2 cow = objCrazyCowRun->WorldPosition();
    Sweep([&](Vec2 cell) { return direction == 0 ? cow.x <= cell.x : cow.x >= cell.x; });
}

void FrizoBlockBase::EndCrazyCow() {
    // Blocks that fell out of its way were never reached.
    Game().dPreHitCow.clear();
    EndAction();
}

void FrizoBlockBase::EndAction() {
    AddScore();
    lRemove.clear();
    // Or the next action or item would pass over the king pinatas that this one has hit.
    Stage().dCheckCellSpecialFrizo.at(kSlotShared).clear();
    // Remove gives up in a protected cell, so this has to come first.
    cLink->SetProtection(false);
    Remove();
    Game().CheckEncourage();
    Game().CheckWhenMissionClear();
}

// The targets are in order of distance; one is struck in a frame.
void FrizoBlockBase::Sweep(const std::function<bool(Vec2 cellInWorld)>& isReached) {
    if (!lRemove.empty() && isReached(lRemove.front()->GetNode().WorldPosition())) {
        // The copied handle outlives the erase, and the target is off the list before the strike,
        // so it is not struck twice.
        const Handle<FrizoCell> cell = lRemove.front();
        lRemove.erase(lRemove.begin());
        SweepCell(*cell);
    }
}

void FrizoBlockBase::SweepCell(FrizoCell& cell) {
    if (!cell.linkBlock) {
        StrikeEmptyCell(cell);
        return;
    }
    // The key is read before the strike, which may take the block out of its cell.
    Game().dPreHitCow.erase(cell.linkBlock->GetUniqueKey());
    // In front of a cow a blind takes the hit in place of the block behind it; a rocket skips this
    // test.
    if (const Handle<FrizoWall> blind = bIsCrazyCowRun ? Game().GetFrontBlindCell(cell) : nullptr) {
        blind->DemageBlind(blind);
        return;
    }
    RemoveObject(cell);
    // The strike may have emptied the cell. A block that survived it is not to hide again.
    if (cell.linkBlock) {
        cell.linkBlock->bIsMetamorphosis = false;
    }
}

// Unlike a special's, this strike does a blind no harm.
bool FrizoBlockBase::RemoveObject(Handle<FrizoCell> cell) {
    if (cell && cell->linkBlock && cell->linkBlock->bIsFrontWall) {
        return false;
    }
    // The same set goes with every strike of one action, so a chocolate box that was already hit
    // can be recognised.
    return Strike{.chocolateDamage = kSweetsPerAction, .struckChocolate = &dCantossIndex}.On(cell);
}

void FrizoBlockBase::MakePigeonEffect() {
    Game().MakeMissionGetEffect(cLink, GetNode().WorldPosition());
}

void FrizoBlockBase::MakeBerryEffect() {
    MakePigeonEffect();
}

void FrizoBlockBase::MakeDollEffect() {
    // Without a target no effect is spawned at all.
    if (const Handle<FrizoBlockBase> target = Game().CreateRandomDoll()) {
        StartFlightFrom(GetNode())->InitDoll(target, cLink, GetNode().WorldPosition());
    }
}

void FrizoBlockBase::MakeBallBagJumpEffect() {
    if (const Handle<FrizoBlockBase> target = Game().CreateRandomBallon()) {
        StartFlightFrom(GetNode())->InitBallon(target, cLink, GetNode().WorldPosition());
    }
}

void FrizoBlockBase::MakeBubbleGunFireEffect() {
    if (const Handle<FrizoCell> target = Game().CreateRandomBubble()) {
        StartFlightFrom(GetNode())->InitBubble(target, cLink, GetNode().WorldPosition(), blockInfo.colorType);
    }
}

}  // namespace frizo
