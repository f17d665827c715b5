/*
 * Fills in the title and the gold reward, plays the opening animation and leaves the player to
 * start the stage or close the dialog. OnOpened clears isStarting; an accepted start sets it, and
 * from then on both the start button and closing do nothing. The animator runs only for the
 * opening and is enabled again when the dialog closes.
 */
#include "game/lobby/ready/stage_ready_checkmate.h"

#include "engine/draw/label.h"
#include "engine/motion/animator.h"
#include "game/analytics/firebase_manager.h"
#include "game/events/event_manager.h"
#include "game/foundation/localization/localization.h"
#include "game/foundation/save/save_local_util.h"
#include "game/lobby/ready/ready_hand_off.h"
#include "game/screens/overlays/toast_message.h"
#include "game/screens/ui_manager.h"
#include "game/server/connection_state.h"
#include "game/startup/stage_manager.h"

namespace frizo {
namespace {

constexpr float kOpeningSeconds = 0.5f;
constexpr int kCheckMateStage = 1;

}  // namespace

COMPONENT(FrizoStageReadyCheckMate) {
    schema.Inherit<FrizoOutGameUIBase>();
    FIELDS(titleLabel, rewardLabel, objBackRect, objPivot, animator);
    HANDLERS(OnClickStartBtn, OnPlayReverseFinished);
}

void FrizoStageReadyCheckMate::OnOpened(UIOption option) {
    FrizoOutGameSubUIBase::OnOpened(std::move(option));
    isStarting = false;
    titleLabel->SetText(Format("{0} {1}", Localized(InGame, "Level_Ready_Level"), kCheckMateStage));
    rewardLabel->SetText(Format("+ {0}", FrizoEventManager::CheckMateGold()));
    animator->SetEnabled(true);
    animator->Play("Game_Ready", 0);
    // Runs beside the animation just started and switches the animator off after half a second.
    StartRoutine(StillAfterOpening());
}

// The dialog has nothing that moves after it has popped in.
Routine FrizoStageReadyCheckMate::StillAfterOpening() {
    co_await Seconds(kOpeningSeconds);
    animator->SetEnabled(false);
}

void FrizoStageReadyCheckMate::OnClickStartBtn() {
    if (isStarting) {
        return;
    }
    // Must come before isStarting is set: OnClickClose returns early once that flag is true, and
    // the dialog would stay open.
    if (FrizoConnectionState::IsAirplaneMode()) {
        ShowToast(FrizoUIToastMessage::kMiddle, "Toast_NoConnection");
        OnClickClose();
        return;
    }
    isStarting = true;
    // Saved before the start is requested, so the mark is already there when the stage begins.
    FrizoSaveLocalUtil::SaveValue(kCheckMateKey, true);
    FrizoStageManager::Instance()->StartCurrentStage([] { HandOffToStage(false); });
    FrizoFirebaseManager::LogCustomEvent("CheckMate", {{"Join", 1}});
}

void FrizoStageReadyCheckMate::OnClickClose() {
    if (isStarting) {
        return;
    }
    // StillAfterOpening has disabled it by now, unless the player closes within the first half
    // second.
    animator->SetEnabled(true);
    OnPlayReverseFinished();
}

void FrizoStageReadyCheckMate::OnPlayReverseFinished() {
    FrizoOutGameUIManager::Instance()->CloseSubUI(Handle<FrizoOutGameSubUIBase>(this), true);
}

}  // namespace frizo
