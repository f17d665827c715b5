/*
 * Answers the taps on the Home page's buttons. The start button leads to the league's stage for a
 * player in the champions league and otherwise to the next level, and a refusal by UserPermission
 * ends in a toast instead of the ready screen. Several other handlers first end the tutorial that
 * pointed at their button and hide its finger, then open a popup or load the boss map. What has
 * been seen, the level and the hearts are read from the shared player record, while the tutorial
 * manager holds the lesson that is running.
 */
#include "engine/motion/animator.h"
#include "game/analytics/firebase_manager.h"
#include "game/foundation/user_permission.h"
#include "game/lobby/lobby.h"
#include "game/lobby/tutorial/outgame_tutorial_manager.h"
#include "game/player/user_info.h"
#include "game/screens/overlays/toast_message.h"
#include "game/screens/ui_manager.h"
#include "game/startup/loading_manager.h"

namespace frizo {
namespace {

// Ends a tutorial that was pointing at the button, unless it has been seen.
void FinishPointingTutorial(eOutGameTutorialType type) {
    // The check also guards the popup: on a later tap, with the lesson already seen, nothing is
    // closed.
    if (!Player().IsShowTutorial(type)) {
        FrizoOutGameUIManager::Instance()->ClosePopUpUI(nullptr, true);
        Player().ShowTutorial(type);
        FrizoOutGameTutorialManager::I()->OnFinishTutorial(type);
    }
}

}  // namespace

void FrizoLobby::OnClickGameStart() {
    if (Player().ChampionsLeagueInfo.bIsChampionsLeague) {
        OpenLeagueStage();
    } else {
        OpenLevel();
    }
}

void FrizoLobby::OpenLeagueStage() {
    FrizoChampionsLeagueInfo& league = Player().ChampionsLeagueInfo;
    // Set before the permission check, so a blocked try leaves it set too.
    league.SetBefroePlay(true);
    // Asks about the stage to be played and not the one reached: at league level 4 it checks 5.
    if (!UserPermission::Instance()->PermissionStageCheck(league.nChampionLeagueLevel + 1)) {
        ShowToast(FrizoUIToastMessage::kMiddle, "Toast_StageBlocked");
        return;
    }
    const Handle<FrizoOutGameUIManager> ui = FrizoOutGameUIManager::Instance();
    // When the ready screen does not open, the player gets the coming-soon popup instead. The
    // touch is logged in both cases.
    if (!ui->OpenSubUI(eOutGameSubUIType_Ready_ChampionsLeague)) {
        ui->OpenPopUpUI(eOutGamePopUpUIType_LevelComingSoon);
    }
    FrizoFirebaseManager::LogCustomEvent("Stage", {{"Touch", 1}});
}

void FrizoLobby::OpenLevel() {
    const Handle<FrizoOutGameTutorialManager> tutorials = FrizoOutGameTutorialManager::I();
    // The lesson ends with the tap itself, whether the level then opens, is blocked or does not
    // exist yet.
    if (tutorials->eTutorialType == eOutGameTutorialType_AUTOLEVEL) {
        tutorials->OnFinishTutorial(eOutGameTutorialType_AUTOLEVEL);
    }
    // Comes before the permission check, as a player who has cleared everything has no next level
    // to ask about.
    if (allClear) {
        FrizoOutGameUIManager::Instance()->OpenPopUpUI(eOutGamePopUpUIType_LevelComingSoon);
    } else if (!UserPermission::Instance()->PermissionLevelCheck(Level())) {
        ShowToast(FrizoUIToastMessage::kMiddle, "Toast_LevelBlocked");
    } else {
        FrizoOutGameUIManager::Instance()->OpenSubUI(eOutGameSubUIType_Ready);
        FrizoFirebaseManager::LogCustomEvent("Level", {{"Touch", 1}});
    }
}

void FrizoLobby::OnClickEvilSpider() {
    animator->Play(Animator::kIdleState, kTabLayer);
    FinishPointingTutorial(eOutGameTutorialType_EVILSPIDER_LOBBY);
    FrizoOutGameTutorialManager::I()->ShowTutorialFinger(false);
    FrizoLoadingManager::Instance()->ShowPreBossMapLoading(0);
}

void FrizoLobby::OnClickCoin() {
    FrizoFirebaseManager::LogCustomEvent("RechargeCoin", WithUserInfo({{"Touch", 1}}));
    MoveTap(kShopTab);
}

void FrizoLobby::OnRechargeHeart() {
    // With infinite hearts the tap does nothing at all and is not logged either.
    if (Player().userExpireInfo.isInfiniteHeart) {
        return;
    }
    FrizoFirebaseManager::LogCustomEvent("RechargeLife", WithUserInfo({{"Touch", 1}}));
    if (Player().GoodsInfo.IsHeartMax()) {
        ShowToast(FrizoUIToastMessage::kTop, "Toast_LivesFull");
    } else {
        FrizoOutGameUIManager::Instance()->OpenPopUpUI(eOutGamePopUpUIType_NoHeartDialog);
    }
}

void FrizoLobby::OnClickTeam() {
    const Handle<FrizoOutGameTutorialManager> tutorials = FrizoOutGameTutorialManager::I();
    if (Level() >= Player().constValue.UnlockedTutoTeamOpen &&
        !Player().IsShowTutorial(eOutGameTutorialType_TEAMOPEN)) {
        // Zubly's word about the button goes, or it would come back once the team's popup closes.
        const Handle<FrizoOutGameUIManager> ui = FrizoOutGameUIManager::Instance();
        if (ui->IsShowing(eOutGamePopUpUIType_TutorialTeam)) {
            ui->ClosePopUpUI(nullptr, true);
        }
        ui->OpenPopUpUI(eOutGamePopUpUIType_TutorialTeamOpen);
        tutorials->OnFinishTutorial(eOutGameTutorialType_TEAMOPEN);
    }
    // Outside the condition, so the finger goes on each tap, also when the team lesson was seen
    // long ago.
    tutorials->ShowTutorialFinger(false);
}

void FrizoLobby::OnClickShop() {
    if (Level() >= Player().constValue.UnlockedchallangePass) {
        FinishPointingTutorial(eOutGameTutorialType_CHALLENGEPASS);
    }
    FrizoOutGameTutorialManager::I()->ShowTutorialFinger(false);
}

void FrizoLobby::SetCurrentStage(int stage) {
    Player().StageInfo.UpdateStageInfo(stage);
}

void FrizoLobby::ReSetEvilSpiderTuto() {
    Player().ClearEvilSpiderTutorial();
    // Read after the clearing, so the check goes by the record as ClearEvilSpiderTutorial leaves
    // it.
    if (!Player().IsShowTutorial(eOutGameTutorialType_EVILSPIDER_OPEN)) {
        FrizoOutGameTutorialManager::I()->Init(eOutGameTutorialType_EVILSPIDER_OPEN);
    }
}

}  // namespace frizo
