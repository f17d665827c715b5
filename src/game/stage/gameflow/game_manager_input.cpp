// The USER state: from a touch to a queued cell.
#include "engine/input/input.h"
#include "engine/input/raycast.h"
#include "game/stage/board/wall/wall.h"
#include "game/stage/gameflow/board_queries.h"
#include "game/stage/gameflow/game_manager.h"
#include "game/stage/gameflow/presentation.h"
#include "game/stage/ingame_ui/tutorial/tutorial_manager.h"
#include "game/stage/ingame_ui/tutorial/tutorial_msg.h"

namespace frizo {

using namespace flow;

namespace {

constexpr int kTouchSound = 13;

// An empty name means that a touch plays nothing; PlayOnTouchAnimation tests for it before it
// makes a sound.
struct TouchClip {
    std::string_view name;
    int layer = 0;
};

TouchClip TouchClipOf(eBlockType type) {
    switch (type) {
        case eBlockType_CHOCOLATE:
            return {"MissionObj_34_ChocoBox_Shake"};
        case eBlockType_KING_PINATA:
            return {"MissionObj_37_bigPinata_touch"};
        case eBlockType_BOWLINGPIN:
            return {"MissionObj_39_bowling_shake"};
        case eBlockType_CLAWCRANE:
            return {"MissionObj_57_ClawCrane_touch"};
        case eBlockType_CAKE:
            return {"MissionObj_62_Cake_shake"};
        case eBlockType_GIANT_DOLL:
        case eBlockType_BOX:
        case eBlockType_SODA_BOTTLE:
        case eBlockType_COLORBULB:
        case eBlockType_NONE:
        case eBlockType_MAX:
            return {};
        default:
            // Types from eBlockType_STONE_WALL to eBlockType_BUTTON, both included, stay silent,
            // and the rest share one clip on layer 1. The test compares enum values, so the place
            // of a new type in the enum decides its answer. The cases above take precedence even
            // for a type inside that range.
            return type >= eBlockType_STONE_WALL && type <= eBlockType_BUTTON ? TouchClip()
                                                                              : TouchClip{"Block_Touch", 1};
    }
}

// The piece that draws a large object; any other block draws itself.
FrizoBlockBase* DrawnPieceOf(FrizoBlockBase& block) {
    if (!block.blockInfo.IsFollower()) {
        return &block;
    }
    // A follower is tied to its start piece only by nGroupIndex, hence the scan of the board. The
    // result is null if no start piece of that group is found, and the caller has to test for it.
    for (const Handle<FrizoCell> cell : AllCells()) {
        FrizoBlockBase* const piece = BlockIn(cell);
        if (piece && piece->blockInfo.bIsLargeStart && piece->blockInfo.nGroupIndex == block.blockInfo.nGroupIndex) {
            return piece;
        }
    }
    return nullptr;
}

void KnockOnWall(const std::vector<Handle<FrizoWall>>& walls, Handle<FrizoCell> cell, std::string_view clip) {
    for (const Handle<FrizoWall> wall : walls) {
        // A broken wall stays quiet. Several walls may hold the same cell, and then each of them
        // plays the clip.
        if (wall && !wall->bIsBreak && std::ranges::count(wall->lInWallCell, cell) > 0) {
            wall->Play(clip);
        }
    }
}

bool IsBoardCovered() {
    return Ui().IsItemBarCovered() || FrizoTutorialManager::I()->UITutorialPopUp->bIsTutoPop;
}

}  // namespace

// Handles one step per call. A tap travels from WAIT or VIMPWAIT through FRIZOCHECK, which looks
// at the queue, to FRIZO, which plays the queued cell.
void FrizoGameManager::UpdateUser() {
    switch (eUserStep) {
        case eStepUser_INIT:
            SetStep(eStepUser_WAIT);
            break;
        case eStepUser_WAIT:
        case eStepUser_VIMPWAIT:
            // Vimps go before input, as this call may switch from WAIT to VIMPWAIT; TakesInput
            // accepts either.
            UpdateVimps();
            if (TakesInput()) {
                ProcessMouseDown();
            }
            break;
        case eStepUser_BOSSCHECK:
            CheckBossPhase();
            break;
        case eStepUser_BOSSWAIT:
            if (IsBoardAtRest()) {
                AnnounceBossAttack();
            }
            break;
        case eStepUser_BOSSPHASE:
            if (!bIsSommonAni && Stage().IsAllObjectStop() && IsMissionClear()) {
                SetStep(eStepUser_WAIT);
            }
            break;
        case eStepUser_FRIZOCHECK:
            ProcessMouseFrizo();
            break;
        case eStepUser_FRIZO:
            ProcessUserFrizoBlock();
            break;
        default:
            break;
    }
}

void FrizoGameManager::UpdateVimps() {
    if (dVimp.empty() || !Stage().IsAllObjectStop()) {
        return;
    }
    if (eUserStep == eStepUser_WAIT) {
        // The first call with a still board only changes the step; the vimps themselves are
        // handled from a later call on.
        SetStep(eStepUser_VIMPWAIT);
        return;
    }
    // By index, as a vimp that is collected leaves the map.
    for (size_t index = 0; index < dVimp.size(); ++index) {
        const Handle<FrizoBlockBase> vimp = dVimp.begin()[index].second;
        if (!Is(vimp.Get(), eBlockType_VIMP)) {
            continue;
        }
        if (HasSpecial(vimp.Get())) {
            vimp->blockInfo.special = eSpecial_NONE;
            vimp->ShowPart(kPartGlow, false);
        }
        // CheckVimp stands first in the condition so that it runs for every vimp, including those
        // that do not move.
        if (!vimp->CheckVimp() && vimp->bIsMoveVimp) {
            vimp->SetState(eBlockState_MOVEUP);
        }
    }
}

bool FrizoGameManager::TakesInput() const {
    const bool waits = eGameState == eState_USER && (eUserStep == eStepUser_WAIT || eUserStep == eStepUser_VIMPWAIT);
    // The board has to be at rest only while there are vimps. Without them a tap is accepted even
    // if objects are still moving, and the queue holds it until ProcessUserFrizoBlock can play it.
    const bool vimpsRest = FrizoBlockBase::dMoveVimp.empty() && (dVimp.empty() || Stage().IsAllObjectStop());
    return waits && vimpsRest && !bIsSpecial && !IsBoardCovered();
}

void FrizoGameManager::ProcessMouseDown() {
    // Set as soon as input is accepted, not when a tap is seen.
    bIsGameStart = true;
    // TakeTap must be evaluated first, because it records the press and uses it up on release even
    // when the pointer is over the UI.
    if (!TakeTap() || Input::IsPointerOverUi()) {
        return;
    }
    tInfo = {.fingerId = 0, .position = Input::PointerWorld()};
    if (bIsCrashWall) {
        return;
    }
    for (const Handle<Collider> hit : RaycastAll(tInfo.position, "Cell")) {
        if (const Handle<FrizoCell> cell = hit->GetNode().GetComponent<FrizoCell>()) {
            TouchCell(cell);
            // Leaving after the first hit that has a FrizoCell keeps one tap from queueing several
            // cells.
            return;
        }
    }
}

// True in the frame in which a touch ends, if its press was seen too.
bool FrizoGameManager::TakeTap() {
    // Press and release usually fall in different frames, so the press is remembered. The exchange
    // runs only on release, thanks to the short circuit. A press in frame 1 and a release in frame
    // 4 give true in frame 4 only.
    bIsTouchDown = bIsTouchDown || Input::PointerDown();
    return Input::PointerUp() && std::exchange(bIsTouchDown, false);
}

void FrizoGameManager::TouchCell(Handle<FrizoCell> cell) {
    if (selectEffectObject) {
        selectEffectObject->SetActive(false);
    }
    const FrizoBlockBase* const block = BlockIn(cell);
    if (!block) {
        return;
    }
    // A cell behind a wall with no blind over it only makes its walls play their clip: nothing is
    // queued and the step stays as it is. With a blind in front, the tap carries on below.
    if (block->bIsFrontWall && !GetFrontBlindCell(cell)) {
        KnockOnWall(lIceWall, cell, "MissionObj_55_IceWall_touch");
        KnockOnWall(lConcreteWall, cell, "MissionObj_72_ConcreteWall_touch");
        return;
    }
    if (block->bIsFrontWall && nSelectItemId == eGoodsType_GAME_SHUFFLE) {
        return;
    }
    if (!bIsTutorial || AcceptTutorialTouch(cell)) {
        qSelectCell.push_back(cell);
    }
    // The step changes even if the tutorial refused the cell. ProcessMouseFrizo then finds the
    // queue empty and goes back to INIT.
    SetStep(eStepUser_FRIZOCHECK);
}

void FrizoGameManager::ProcessMouseFrizo() {
    SetStep(qSelectCell.empty() ? eStepUser_INIT : eStepUser_FRIZO);
}

// Needs a cell that holds a block, as linkBlock is used without a test; ProcessUserFrizoBlock
// checks that before it calls PlayTap.
void FrizoGameManager::PlayOnTouchAnimation(Handle<FrizoCell> cell) {
    FrizoBlockBase& block = *cell->linkBlock;
    const TouchClip clip = TouchClipOf(block.blockInfo.type);
    if (clip.name.empty() || block.IsRunningCow()) {
        return;
    }
    // Sounds before the drawn piece is looked up, so a follower is heard even if no start piece is
    // found.
    PlayEffectSound(kTouchSound);
    if (FrizoBlockBase* const drawn = DrawnPieceOf(block)) {
        // A cow is always idling, so its clip must push in.
        const bool force = drawn == &block && Is(drawn, eBlockType_CRAZYCOW);
        drawn->PlayAnimation(clip.name, clip.layer, force, !force);
    }
}

}  // namespace frizo
