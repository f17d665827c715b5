// The state machine's frame, and the tests of whether everything has come to rest.
#include "game/stage/gameflow/game_manager.h"

#include "engine/draw/sprite.h"
#include "game/foundation/basics/singleton.h"
#include "game/stage/effects/changes/block_effect_base.h"
#include "game/stage/effects/goals/mission_effect_base.h"
#include "game/stage/effects/goals/mission_get_effect.h"
#include "game/stage/effects/goals/soda_effect.h"
#include "game/stage/effects/specials/special_effect_base.h"
#include "game/stage/gameflow/board_queries.h"
#include "game/stage/gameflow/mission_board.h"
#include "game/stage/ingame_ui/hud/ingame_ui_anchor.h"

namespace frizo {

using namespace flow;

COMPONENT(FrizoGameManager) {
    FIELDS(uiGameRoot, trRoot, objCellRoot, objBlockRoot, selectEffectObject, uiBG, bMissionBoard, TopUI);
    FIELDS(nEditStage, nEncourageSteps, fBossAttackDelay, fBossMoveRootFactor, fSuperCandyTime);
}

Handle<FrizoGameManager> FrizoGameManager::I() {
    return SceneInstance<FrizoGameManager>();
}

// Every state begins at step 0 with its clock at zero, so re-entering the current state restarts
// it. The state must be written before SetStep, which uses it to choose the step to set.
void FrizoGameManager::SetState(eState state) {
    eGameState = state;
    SetStep(0);
    if (state == eState_SUCCESS) {
        // Keeps the number of moves left at the win apart from snTurn, which may go on changing.
        nRemainTurn = snTurn;
    }
}

// The clock restarts even when the step stays the same. CHECK has no steps, so only its clock is
// reset.
void FrizoGameManager::SetStep(int step) {
    fStepTime = 0;
    switch (eGameState) {
        case eState_WAIT:
            eWaitStep = static_cast<eStepWait>(step);
            break;
        case eState_START:
            eStartStep = static_cast<eStepStart>(step);
            break;
        case eState_READY:
            eReadyStep = static_cast<eStepReady>(step);
            break;
        case eState_USER:
            eUserStep = static_cast<eStepUser>(step);
            break;
        case eState_SUCCESS:
            eSuccessStep = static_cast<eStepSuccess>(step);
            break;
        case eState_FAIL:
            eFailStep = static_cast<eStepFail>(step);
            break;
        case eState_SHUFFLE:
            eShuffleStep = static_cast<eStepShuffle>(step);
            break;
        case eState_CHECK:
            break;
    }
}

// The step time is a sum of frame times, which falls a hair short of a whole second after sixty frames.
bool FrizoGameManager::HasStepLasted(float seconds) const {
    return fStepTime + Time::kTolerance >= seconds;
}

void FrizoGameManager::LateUpdate() {
    if (bIsLoadingStage) {
        CheckRecommandItemBaseCondition();
        UpdateTutorial();
        UpdateState();
        // Relies on the order of the eState values: those below eState_USER are not judged. The
        // state is read after UpdateState, so one entered in this frame already counts.
        if (eGameState >= eState_USER) {
            CheckResult();
        }
    }
    // Runs in every frame, also before the intro is over.
    SetBlockDepthTotal();
}

void FrizoGameManager::UpdateState() {
    // Time is added before the state runs, so a step set in one frame already sees a whole frame's
    // time in the next.
    fStepTime += Time::Delta();
    switch (eGameState) {
        case eState_WAIT:
            // Nothing here moves the step on: WAIT, like READY below, holds until something else
            // sets its NEXT step.
            if (eWaitStep == eStepWait_NEXT) {
                SetState(eState_START);
            }
            break;
        case eState_START:
            // The first frame only moves the step on. From the next one DoBooster is called every
            // frame, until the state changes.
            if (eStartStep == eStepStart_INIT) {
                SetStep(eStepStart_NEXT);
            } else {
                DoBooster();
            }
            break;
        case eState_READY:
            if (eReadyStep == eStepReady_NEXT) {
                SetState(eState_USER);
            }
            break;
        case eState_USER:
            UpdateUser();
            break;
        case eState_SUCCESS:
            UpdateSuccess();
            break;
        case eState_FAIL:
            UpdateFail();
            break;
        case eState_CHECK:
            // The goals may have been met while effects were still running, so the final check
            // waits until all of them have ended. IsCheck may also play a queued tap here.
            if (IsCheck()) {
                UpdateCheckClear();
            }
            break;
        case eState_SHUFFLE:
            UpdateShuffle();
            break;
    }
}

// Each kind of effect counts its own running objects, and the flags cover work that has no such
// object. A tap still in the queue counts as unrest as well, so the stage is not judged between a
// tap and its move.
bool FrizoGameManager::IsAllEffectStop() const {
    const int effects = FrizoMissionEffectBase::nTotalCount() + FrizoBlockSpecialEffectBase::nTotalCount() +
                        FrizoBlockEffectBase::nTotalCount() + FrizoMissionGetEffect::nTotalCount() +
                        FrizoSodaEffect::nTotalCount();
    return effects == 0 && !bIsSpecial && !bIsSodaFireCheck && nToyRocketActionCount == 0 && qSelectCell.empty() &&
           !IsWallGivingWay() && Stage().IsAllObjectStop();
}

// What it is about to uncover may be the board's only move.
bool FrizoGameManager::IsWallGivingWay() const {
    return std::ranges::any_of(std::array{&lIceWall, &lConcreteWall, &lBlind},
                               [](const auto* walls) { return std::ranges::any_of(*walls, &FrizoWall::IsBusy); });
}

// CHECK counts as in play; otherwise IsCheck could never let UpdateCheckClear run.
bool FrizoGameManager::IsInPlay() const {
    return eGameState != eState_SUCCESS && eGameState != eState_FAIL && eGameState != eState_SHUFFLE;
}

bool FrizoGameManager::IsCheck() {
    if (IsInPlay() && IsAllEffectStop()) {
        return true;
    }
    // A waiting tap has already made IsAllEffectStop false, so it is always played here and not
    // judged around. The answer stays false for this frame even if the tap changes nothing.
    if (!qSelectCell.empty()) {
        ProcessUserFrizoBlock();
    }
    return false;
}

bool FrizoGameManager::CheckCreatingBlock() const {
    return AnyCell([](Handle<FrizoCell> cell) {
        const FrizoBlockBase* const block = BlockIn(cell);
        if (!block) {
            // BlockIn is null for holes and empty cells alike; of these, only cells of the CREATE
            // type are still owed a block.
            return AwaitsRefill(*cell);
        }
        // A block in a jail does not count as entering, so one that stays in the CREATE state
        // there cannot keep the board from coming to rest.
        const bool entering = block->state == eBlockState_CREATE && cell->cellInfo.subType != eSubCellType_JAIL;
        return cell->bIsCreateingBlock || entering || block->state == eBlockState_DROP ||
               block->state == eBlockState_BOUND;
    });
}

bool FrizoGameManager::IsBoardStill() const {
    return !CheckCreatingBlock() && Stage().IsAllObjectStop();
}

bool FrizoGameManager::IsBoardAtRest() const {
    return nMatchingCount == 0 && IsBoardStill();
}

void FrizoGameManager::CheckResult() {
    // IsCheck comes first because of its side effect: a queued tap is played even while isBubble
    // holds the judgement back.
    if (!IsCheck() || FrizoObjectBase::isBubble) {
        return;
    }
    // The boss is about to change the board, so it is judged afterwards.
    if (!IsBossAttackPending()) {
        // A loss goes before a shuffle, and without moves left no shuffle starts: at snTurn 0 a
        // board that needs one is left as it is.
        if (CheckNotContinueGame()) {
            Lose();
        } else if (snTurn > 0 && NeedsShuffle()) {
            StartShuffle();
        }
    }
    // Reached whenever the board is at rest, also while a boss attack is pending.
    Stage().CheckFish();
}

void FrizoGameManager::CheckWhenMissionClear() {
    if (IsMissionClear()) {
        // This does not win the stage yet. UpdateState takes it from here and calls
        // UpdateCheckClear once everything has come to rest.
        SetState(eState_CHECK);
    }
}

}  // namespace frizo
