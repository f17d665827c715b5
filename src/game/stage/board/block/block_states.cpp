/*
 * Moves a block through its states, frame by frame. Update first lets a running cow, a soda shot
 * or a rocket launch take over, then calls one step method per concern, each of which checks the
 * state itself. In a fall, the wait step finds an open cell and MoveTo hands the block over in the
 * DROP state; a leg glides it there, and EndLeg either hands it on again or lets it bounce and
 * land, which brings it back to WAIT. nStep is the position within the present state, and tween
 * callbacks push it on.
 */
#include "game/foundation/const_value.h"
#include "game/stage/board/board.h"
#include "game/stage/effects/changes/block_effect_base.h"
#include "game/stage/effects/goals/soda_effect.h"
#include "game/stage/effects/presentation/special_combine_move.h"
#include "game/stage/effects/specials/special_effect_base.h"
#include "game/stage/effects/stage_tools.h"

namespace frizo {
namespace {

// Step numbers mean something only together with the state: 1 is the bounce of a drop, the climb
// of a move up and the jump of a shuffle.
constexpr int kStepLeg = 0;
constexpr int kStepBounce = 1;
constexpr int kStepLand = 3;
constexpr int kStepSwap = 0;
constexpr int kStepClimb = 1;
constexpr int kStepJump = 1;
constexpr int kStepJumped = 2;
// No step method acts on this number, so a running tween is not started again in every frame.
constexpr int kStepTweening = 99;

constexpr float kBounceSeconds = 0.17f;
// Where a block appears that comes out of a portal, from the middle of the cell.
constexpr Vec2 kPortalMouth{0, 24};
// Positions that went through world units are a little off.
constexpr float kSlack = 0.01f;

constexpr int kSoundDollLeaves = 15;
constexpr int kSoundToyRocketLands = 93;

const FrizoBlockState& Timings() {
    return FrizoGameStageManager::I()->BlockState;
}

// An empty handle counts as closed, so the result of a cell search can be passed in directly.
bool IsOpen(const Handle<FrizoCell>& target) {
    return target && !target->bDisableDrop;
}

bool IsBoardBusy() {
    return FrizoBlockEffectBase::nTotalCount() > 0 || FrizoBlockSpecialEffectBase::nTotalCount() > 0 ||
           FrizoSodaEffect::nTotalCount() > 0 || Game().bIsSodaFireCheck || Game().nToyRocketActionCount != 0;
}

}  // namespace

void FrizoBlockBase::SetState(eBlockState newState) {
    GetNode().rotation = 0;
    state = newState;
    // Zero is the first step of a drop (leg) and of a move up (swap), so entering a state always
    // starts it from the beginning.
    nStep = 0;
    if (blockInfo.type == eBlockType_VIMP && state == eBlockState_WAIT) {
        // dMoveVimp holds the vimps on their way, by creation key: DROP enters one and WAIT takes
        // it out.
        dMoveVimp.erase(blockInfo.nCreateUniqueKey);
    } else if (blockInfo.type == eBlockType_VIMP && state == eBlockState_DROP) {
        dMoveVimp.emplace(blockInfo.nCreateUniqueKey, this);
    }
}

void FrizoBlockBase::Shuffle(Vec2 position) {
    vMovePosition = position;
    // This is only a request, which Update_Shuffle carries out in the SHUFFLE state. SetState has
    // to come before it, because it would reset the step to 0.
    nStep = kStepJump;
}

bool FrizoBlockBase::IsStop() {
    // A block that cannot fall or is behind a wall counts as at rest, whatever its state.
    if (!bEnableDrop || bIsFrontWall) {
        return true;
    }
    // A cow that waits for a special to end must not keep that special waiting.
    if (IsRunningCow() && (bIsCrazyCowRun || !Game().bIsSpecial)) {
        return false;
    }
    if (state != eBlockState_WAIT || Tween::IsTweening(GetNode())) {
        return false;
    }
    return !cLink || cLink->IsCaged() || !CheckNextCell(cLink, true);
}

bool FrizoBlockBase::CheckMatching() const {
    // True from one cell height above its own cell downwards, so a block that is still falling can
    // match shortly before it arrives.
    return GetNode().position.y - cLink->Position().y <= VALUE::CELL_SIZE + kSlack;
}

void FrizoBlockBase::Update() {
    const FrizoGameManager* const game = FrizoGameManager::I().Get();
    // Blocks act only while bIsLoadingStage is true. The steps below use cLink mostly without
    // asking, so a block without a cell has to stop here.
    if (!game || !game->bIsLoadingStage || !cLink) {
        return;
    }
    if (bIsCrazyCowRun) {
        nDepth = kDepthFlying;
        CrazyCowRun(blockInfo.colorType);
        return;
    }
    if (bIsSodaBottle || bIsToyRocketLaunch) {
        // A soda shot holds back a rocket too: with both flags set, nothing moves.
        if (!bIsSodaBottle && blockInfo.type == eBlockType_TOYROCKET) {
            nDepth = kDepthFlying;
            ToyRocketLaunch();
        }
        return;
    }
    if (uiSodaBottleGauge) {
        UpdateSodaGauge();
    }
    // The depth comes before the state, because the glow is decided from this frame's nDepth. Wait
    // and create come before drop, so a block that is handed on can start its leg in the same
    // frame.
    Update_Depth(*game);
    Update_State(*game);
    Update_Wait();
    Update_Create();
    Update_Drop();
    Update_Shuffle();
    Update_Metamorphosis();
    Update_MoveUp();
}

void FrizoBlockBase::Update_Depth(const FrizoGameManager& game) {
    if (state == eBlockState_MOVESPECIAL || state == eBlockState_MOVECOMBINE) {
        nDepth = kDepthFlying;
        return;
    }
    const bool canCombine = blockInfo.special != eSpecial_NONE && !game.bIsSpecial &&
                            FrizoGameStageManager::I()->CheckNearSpecialCel(cLink);
    // Any other block gets 0, which also takes back the flying depth of an earlier state.
    nDepth = canCombine ? kDepthCombinable : 0;
}

// A special glows while it touches another.
void FrizoBlockBase::Update_State(const FrizoGameManager& game) {
    if (blockInfo.special == eSpecial_NONE || state != eBlockState_WAIT || game.bIsSpecial || game.bIsBoosting) {
        return;
    }
    if (const int glow = blockInfo.special == eSpecial_BOMB ? kPartBombGlow : kPartGlow; HasPart(glow)) {
        ShowPart(glow, nDepth == kDepthCombinable);
    }
}

void FrizoBlockBase::Update_Wait() {
    if (state != eBlockState_WAIT || !bIsGravity || !bEnableDrop || bIsFrontWall || blockInfo.IsFollower() ||
        cLink->IsCaged() || Game().bIsSpecial || FrizoBlockSpecialEffectBase::nTotalCount() > 0) {
        return;
    }
    // Leaving is tried before falling. A block that has left must not be moved any more, hence the
    // return.
    if (LeaveThroughExit()) {
        Game().CheckWhenMissionClear();
        return;
    }
    if (const Handle<FrizoCell> target = CheckBottomCell(cLink); IsOpen(target)) {
        CountDollEarly();
        MoveTo(*target);
    }
}

bool FrizoBlockBase::LeaveThroughExit() {
    switch (blockInfo.type) {
        case eBlockType_TOYROCKET:
            return CheckToyRocket();
        case eBlockType_VIMP:
            return CheckVimp();
        default:
            break;
    }
    // A box with 3 hit points stays on the board; with 1 it leaves as a doll does.
    const bool isWrapped = blockInfo.type == eBlockType_DOLLBOX && blockInfo.nHP != 1;
    if (isWrapped || !CheckDuck(blockInfo.type)) {
        return false;
    }
    FrizoCell::PlayFX(kFxPlain, eBlockType_DOLL, kSoundDollLeaves, true);
    return true;
}

// A doll on its last fall counts already, so that the last move can win the stage.
void FrizoBlockBase::CountDollEarly() {
    if (blockInfo.type != eBlockType_DOLL || !CheckPreDollGet(cLink)) {
        return;
    }
    FrizoGameManager& game = Game();
    // A doll draws its number once. Later falls use the same number as the key.
    if (nPreDollIndex < 0) {
        nPreDollIndex = game.nPreDollIndex++;
    }
    game.dPreDollGet.emplace(nPreDollIndex, cLink);
    game.CheckWhenMissionClear();
}

void FrizoBlockBase::MoveTo(FrizoCell& target) {
    // The old cell is emptied first. The other way round, cLink could already name the new cell,
    // and that one would be emptied.
    cLink->SetLinkBlock(nullptr);
    target.SetLinkBlock(this, eBlockState_DROP);
}

void FrizoBlockBase::Update_Create() {
    if (state != eBlockState_CREATE || bIsFrontWall || Game().bIsSpecial) {
        return;
    }
    if (cLink->IsCaged()) {
        SetState(eBlockState_DROP);
    } else if (const Handle<FrizoCell> target = CheckBottomCell(cLink); IsOpen(target)) {
        MoveTo(*target);
    } else if (bIsGravity) {
        // Without gravity the block stays in CREATE here, and Update_Drop then snaps it to its
        // cell in the same frame.
        SetState(eBlockState_WAIT);
    }
}

void FrizoBlockBase::Update_Drop() {
    if (state != eBlockState_DROP && state != eBlockState_CREATE) {
        return;
    }
    if (!bIsGravity || blockInfo.IsFollower()) {
        // Followers and blocks without gravity never glide; they jump to their cell and wait.
        SnapTo(*cLink);
    } else if (state == eBlockState_CREATE || bIsFrontWall) {
        return;
    } else if (nStep == kStepLeg) {
        bWarpCell ? StartPortalLeg() : StartLeg();
    } else if (nStep == kStepBounce) {
        Bounce();
    } else if (nStep == kStepLand) {
        Land();
    }
}

int FrizoBlockBase::CellsAbove(const FrizoCell& cell) const {
    const float height = GetNode().position.y - cell.Position().y;
    // The cast cuts towards zero, so the slack is added away from zero first: 0.005 short of two
    // cells still counts as 2, and half a cell as 0. Below the cell the count is negative.
    return static_cast<int>((height + std::copysign(kSlack, height)) / VALUE::CELL_SIZE);
}

void FrizoBlockBase::Glide(Vec2 to, float seconds, std::function<void()> onArrival) {
    // A block has one tween at a time. The old one must go, or both would pull at the position.
    // The callback has to set a step or a state, since nothing else leaves kStepTweening.
    sequence.Kill();
    sequence = Tween::Move(GetNode(), to, seconds).SetEase(Ease::Linear).OnComplete(std::move(onArrival));
    nStep = kStepTweening;
}

void FrizoBlockBase::SnapTo(const FrizoCell& cell) {
    sequence.Kill();
    GetNode().position = cell.Position();
    SetState(eBlockState_WAIT);
}

void FrizoBlockBase::StartLeg() {
    if (CheckXWarpCell(*cLink)) {
        GetNode().position = cLink->Position() + kPortalMouth;
    }
    // Kept for Bounce, which takes its height from it.
    nDropLength = CellsAbove(*cLink);
    Glide(cLink->Position(), Timings().LegSeconds(nDropLength), [this] { EndLeg(); });
}

void FrizoBlockBase::StartPortalLeg() {
    // While bWarpCell is set the leg ends at that portal cell and not at cLink, which a later leg
    // reaches. A block already there takes no time.
    nDropLength = CellsAbove(*bWarpCell);
    Glide(bWarpCell->Position(), nDropLength == 0 ? 0 : Timings().LegSeconds(nDropLength), [this] { EndPortalLeg(); });
}

void FrizoBlockBase::EndLeg() {
    // A shuffle may have taken it over on the way.
    if (state != eBlockState_DROP || !cLink) {
        return;
    }
    if (Game().bIsSpecial) {
        // A special stops the fall at the cell just reached; the wait step goes on once it is
        // over.
        SnapTo(*cLink);
        return;
    }
    const bool isHeld = cLink->IsCaged() || bIsSodaBottle || bIsToyRocketLaunch;
    if (const Handle<FrizoCell> target = isHeld ? nullptr : CheckBottomCell(cLink); IsOpen(target)) {
        // Handing on without a bounce makes a long fall one steady movement, and only the last
        // cell gets the bounce.
        MoveTo(*target);
    } else {
        SetStep(kStepBounce);
    }
}

void FrizoBlockBase::EndPortalLeg() {
    if (state != eBlockState_DROP || !cLink) {
        return;
    }
    // The wait step brings it down from there.
    if (Game().bIsSpecial) {
        SetState(eBlockState_WAIT);
        return;
    }
    // The portal is cleared as it is read, and the next one queued takes its place. With one more
    // in the queue, the block glides from this exit to that portal, and only then to cLink.
    const Handle<FrizoCell> exit = CheckWarpCell(std::exchange(bWarpCell, nullptr));
    if (!qWarpCell.empty()) {
        bWarpCell = qWarpCell.front();
        qWarpCell.pop_front();
    }
    if (!IsOpen(exit)) {
        // The exit has closed meanwhile, so the block skips the rest of the way and bounces on its
        // own cell.
        GetNode().position = cLink->Position();
        SetStep(kStepBounce);
        return;
    }
    GetNode().position = exit->Position() + kPortalMouth;
    SetStep(kStepLeg);
}

void FrizoBlockBase::Bounce() {
    // Three cells of fall lift it by three times nBlockBoundPower. A length below zero counts as
    // none, so the block is never pushed down.
    const Vec2 top = GetNode().position + Vec2(0, Timings().nBlockBoundPower * std::max(nDropLength, 0));
    Glide(top, kBounceSeconds, [this] { SetStep(kStepLand); });
    // Glide has just set a linear ease, so the curve must be set after it.
    sequence.SetEase(CustomCurve->BlockBound).SetYoyo(2);
}

void FrizoBlockBase::Land() {
    // Corrects what the bounce left over and ends the drop. The rocket's clip is not forced and
    // gives way to one still playing.
    SnapTo(*cLink);
    if (blockInfo.type == eBlockType_TOYROCKET) {
        FrizoCell::PlayFX(kFxPlain, eBlockType_TOYROCKET, kSoundToyRocketLands, false);
        PlayAnimation("MissionObj_58_ToyRocket_ready", 0, false, true);
    }
}

void FrizoBlockBase::Update_Shuffle() {
    if (state == eBlockState_SHUFFLE && nStep == kStepJump && !bIsFrontWall) {
        sequence.Kill();
        GetNode().position = vMovePosition;
        // The state stays SHUFFLE, so without this step the block would be put back in every
        // frame.
        nStep = kStepJumped;
    }
}

void FrizoBlockBase::Update_Metamorphosis() {
    if (bIsMetamorphosis && !bIsFrontWall && cLink) {
        // Cleared before the call, so that a request made during it is kept for the next frame.
        bIsMetamorphosis = false;
        cLink->Metamorphosis();
    }
}

void FrizoBlockBase::Update_MoveUp() {
    // Nothing moves up until the effects, soda shots and rockets are done. A vimp with bIsMoveVimp
    // gets past this in any state, but outside MOVEUP it is only snapped back when caged or walled
    // in.
    if ((state != eBlockState_MOVEUP && !bIsMoveVimp) || !cLink || IsBoardBusy()) {
        return;
    }
    if (cLink->IsCaged() || bIsFrontWall) {
        bIsMoveVimp = false;
        SnapTo(*cLink);
        return;
    }
    if (state != eBlockState_MOVEUP) {
        return;
    }
    bIsMoveVimp = false;
    if (nStep == kStepSwap) {
        // The swap goes on to the climb step only if the upper cell gave its block away; otherwise
        // the state is back at WAIT.
        Switching_Block();
    } else if (nStep == kStepClimb) {
        Glide(cLink->Position(), Timings().LegSeconds(CellsAbove(*cLink)), [this] { SetState(eBlockState_WAIT); });
    }
}

// The other block comes down by its own wait step.
void FrizoBlockBase::Switching_Block() {
    const Handle<FrizoCell> above = cLink->topCell();
    const FrizoBlockBase* const other = IsOpen(above) && !above->IsCaged() ? above->linkBlock.Get() : nullptr;
    // Both gravity flags must be set, the record's and the block's own, since the other block has
    // to fall into the cell left free.
    if (other && other->blockInfo.bIsGravity && other->bIsGravity && !other->blockInfo.bIsLarge) {
        cLink->SwitchLinkBlock(above);
        SetStep(kStepClimb);
    } else {
        SetState(eBlockState_WAIT);
    }
}

}  // namespace frizo
