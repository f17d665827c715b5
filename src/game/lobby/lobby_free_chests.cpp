// The chests of the Home page that cost nothing but patience, the star chest and the what-is-next chest, and the star
// safe's button. The chests' goods reach the wallet as they show; the claim plays their fly-ins.
#include "game/analytics/firebase_manager.h"
#include "game/events/rewards/free_chests.h"
#include "game/lobby/badges/badge_progress.h"
#include "game/lobby/lobby.h"
#include "game/lobby/tutorial/outgame_tutorial_manager.h"
#include "game/player/user_info.h"
#include "game/player/user_info_manager.h"
#include "game/screens/ui_manager.h"

namespace frizo {
namespace {

constexpr int kStarChestGetLessonFromLevel = 8;
constexpr int kStarCollectButton = 7;
constexpr int kWhatIsNextButton = 2;
constexpr auto kStarsSpentOn = "InGame Star";

// The lesson that points at the button ends with its tap.
void EndLesson(eOutGameTutorialType tutorial) {
    // Once the lesson has been seen, further taps leave the tutorial manager alone.
    if (!Player().IsShowTutorial(tutorial)) {
        Player().ShowTutorial(tutorial);
        FrizoOutGameTutorialManager::I()->OnFinishTutorial(tutorial);
    }
}

void LogTap(std::string_view button, bool isActive, int number) {
    FrizoFirebaseManager::LogCustomEvent(button, {{isActive ? "TouchActive" : "TouchInactive", number}});
}

}  // namespace

void FrizoLobby::OnClickStarCollectBtn() {
    // Below level 8 the lesson is left unfinished, so a tap on an early chest does not use it up.
    if (Level() >= kStarChestGetLessonFromLevel) {
        EndLesson(eOutGameTutorialType_STARCHESTGET);
    }
    const bool isOpened = OpenStarChest(kStarsSpentOn, Bind([this](const ChestGoods&) { ClaimStarChest(); }));
    // OpenStarChest says whether a chest was really opened. If not, the popup opens instead and
    // the gauge keeps its progress.
    if (isOpened) {
        StarGauge()->ResetProgress();
    } else {
        FrizoOutGameUIManager::Instance()->OpenPopUpUI(eOutGamePopUpUIType_StarCollect);
    }
    LogTap("StarCollect", isOpened, kStarCollectButton);
    FrizoOutGameTutorialManager::I()->ShowTutorialFinger(false);
}

void FrizoLobby::ClaimStarChest() {
    // The gauge was reset on the tap; here it is brought up to date with the stars left after the
    // claim.
    StarGauge()->UpdateProgress();
    LobbyRewardGetProcessing();
    FrizoUserInfoManager::Instance()->SyncData();
}

Handle<BadgeProgress> FrizoLobby::StarGauge() const {
    // Hidden children are searched too, because the gauge may be asked for while its button is
    // switched off.
    return objStarCollect->GetComponentInChildren<BadgeProgress>(Inactive::Include);
}

Handle<BadgeProgress> FrizoLobby::DailyMissionGauge() const {
    return objDailyMission->GetComponentInChildren<BadgeProgress>(Inactive::Include);
}

void FrizoLobby::OnClickWhatIsNextBtn() {
    EndLesson(eOutGameTutorialType_WHATISNEXT);
    // Read before the chest opens, since the claim may change it, and the log below is to tell how
    // the button stood when it was tapped.
    const bool isDue = Player().whatIsNextInfo.IsRewardAvailable();
    const auto claim = Bind([this](const ChestGoods&) {
        LobbyRewardGetProcessing();
        // Runs the whole setup again, so the button's text, its animation and the other buttons
        // follow the state after the claim.
        SetOpenContents();
    });
    // The chest is tried only when a reward is due. If none is due or the chest does not open, the
    // popup shows instead.
    if (!isDue || !OpenWhatIsNextChest(claim)) {
        FrizoOutGameUIManager::Instance()->OpenPopUpUI(eOutGamePopUpUIType_WhatIsNext);
    }
    LogTap("WhatIsNext", isDue, kWhatIsNextButton);
    FrizoOutGameTutorialManager::I()->ShowTutorialFinger(false);
}

void FrizoLobby::OnClickStarSafe() {
    FrizoOutGameUIManager::Instance()->OpenPopUpUI(eOutGamePopUpUIType_StarSafe);
}

}  // namespace frizo
