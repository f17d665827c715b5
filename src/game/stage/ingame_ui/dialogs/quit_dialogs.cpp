/*
 * Asks for confirmation before a running stage is given up, with a variant for each mode. Opening
 * shows the losses or the missed reward, resuming returns to the board, and quitting logs the
 * choice and opens the fail dialog.
 */
#include "game/stage/ingame_ui/dialogs/quit_dialogs.h"

#include "engine/draw/label.h"
#include "game/analytics/firebase_manager.h"
#include "game/player/user_info.h"
#include "game/stage/ingame_ui/dialogs/dialog_tools.h"

namespace frizo {

COMPONENT(QuitDialog) {
    schema.Inherit<StageDialog>();
    HANDLERS(OnResumeButtonDown, OnQuit);
}

// The back key comes here as well, so it is logged like a tap on resume.
void QuitDialog::OnResumeButtonDown() {
    FrizoFirebaseManager::LogCustomEvent("AreYouSure_Cancel", {{"Touch", 1}});
    if (bIsEnable) {
        ReturnToBoard();
    }
}

void QuitDialog::OnQuit() {
    // Virtual, so the normal and league dialogs log their stakes and the others a plain event. It
    // runs before the check and counts taps on a disabled dialog too.
    LogQuit();
    if (bIsEnable) {
        Enable(false);
        OpenFailDialogOfMode();
    }
}

void QuitDialog::LogQuit() const {
    FrizoFirebaseManager::LogCustomEvent("AreYouSure_Quit", WithUserInfo({{"Touch", 1}}));
}

COMPONENT(FrizoUIGameQuitDialog) {
    schema.Inherit<QuitDialog>();
    FIELDS(losses);
}

void FrizoUIGameQuitDialog::OnOpened() {
    // Kept in the member because LogQuit reports the same values later.
    stakes.heart = Stakes::HeartAtStake();
    stakes.crownLevel = Stakes::CrownAtStake();
    stakes.bIsDaily = Stakes::DailyAtStake(Player().dailyMissionInfo.AbleMission(Player().StageInfo.nLastStageID));
    losses->Show(stakes);
}

COMPONENT(FrizoUIChampionsLeagueQuitDialog) {
    schema.Inherit<FrizoUIGameQuitDialog>();
}

COMPONENT(FrizoUIBossGameQuitDialog) {
    schema.Inherit<QuitDialog>();
    FIELDS(losses);
}

void FrizoUIBossGameQuitDialog::OnOpened() {
    // The crown and the mission stay at their defaults, so the list shows the heart at most.
    losses->Show({.heart = Stakes::HeartAtStake()});
}

COMPONENT(FrizoUICheckMateQuitDialog) {
    schema.Inherit<QuitDialog>();
    FIELDS(rewardLabel);
}

void FrizoUICheckMateQuitDialog::OnOpened() {
    rewardLabel->SetText(CheckMateRewardText());
}

}  // namespace frizo
