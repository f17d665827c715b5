/*
 * Runs the ready dialog for boss stages, which costs an evil heart to start instead of an ordinary
 * one. OnOpened shows the one-time tutorial, the stage number and the booster buttons;
 * OnClickStartBtn then either offers evil hearts or starts the stage and passes on to
 * HandOffToStage. Once isStarting is set, further clicks on start and close are ignored until the
 * next opening.
 */
#include "game/lobby/ready/stage_ready_boss.h"

#include "engine/draw/label.h"
#include "engine/motion/animator.h"
#include "game/foundation/localization/localization.h"
#include "game/lobby/boss/outgame_no_evil_heart_dialog.h"
#include "game/lobby/ready/item_control.h"
#include "game/lobby/ready/ready_hand_off.h"
#include "game/player/user_info.h"
#include "game/screens/ui_manager.h"
#include "game/startup/stage_manager.h"

namespace frizo {
namespace {

bool IsBossStage(int stage) {
    return stage == 3 || stage == 6 || stage == 10;
}

}  // namespace

COMPONENT(FrizoStageReadyBoss) {
    schema.Inherit<FrizoOutGameUIBase>();
    FIELDS(titleLabel, ItemControls, animator, objBossLevel, objTutorial);
    HANDLERS(OnClickStartBtn, OnPlayReverseFinished, CloseTutorial);
}

void FrizoStageReadyBoss::OnOpened(UIOption option) {
    FrizoOutGameSubUIBase::OnOpened(std::move(option));
    isStarting = false;
    FrizoUserInfo& player = Player();
    objTutorial->SetActive(false);
    // Marked as seen when it is shown, not when it is closed, so leaving the dialog early does not
    // bring it back.
    if (!player.IsShowTutorial(eOutGameTutorialType_EVILSPIDER_READY)) {
        player.ShowTutorial(eOutGameTutorialType_EVILSPIDER_READY);
        objTutorial->SetActive(true);
    }
    const int stage = player.BossStageInfo.nPlayStageID;
    objBossLevel->SetActive(IsBossStage(stage));
    // Enabled before "Game_Ready" is played below, as a disabled animator would not run the clip.
    animator->SetEnabled(true);
    titleLabel->SetText(Format("{0} {1}", Localized(InGame, "Level_Ready_Level"), stage));
    BindBoosters();
    animator->Play("Game_Ready", 0);
}

void FrizoStageReadyBoss::OnClickStartBtn() {
    if (isStarting) {
        return;
    }
    FrizoUserInfo& player = Player();
    // Only checks that one is held; nothing is deducted here.
    if (player.GoodsInfo.Count(eGoodsType_EVIL_HEART) < 1) {
        OfferEvilHearts();
        return;
    }
    // Set only after the heart check, so a player who was offered hearts can press start again.
    isStarting = true;
    player.BossStageInfo.nLastStartStageID = player.BossStageInfo.nLastStageID;
    FrizoStageManager::Instance()->StartCurrentStage([] { HandOffToStage(true); });
}

void FrizoStageReadyBoss::OfferEvilHearts() {
    const auto option = std::make_shared<FrizoUIOutGameNoEvilHeartDialog::FrizoUIOutGameNoEvilHeartOption>();
    option->callback = Bind([this] { GetNode().SetActive(true); });
    // The dialog hides only if the popup opened, and the callback above shows it again.
    if (FrizoOutGameUIManager::Instance()->OpenPopUpUI(eOutGamePopUpUIType_EvilSpiderNoEnergyDialog, option)) {
        GetNode().SetActive(false);
    }
}

void FrizoStageReadyBoss::OnClickClose() {
    if (isStarting) {
        return;
    }
    // Closing leaves boss mode; after a start this is not reached, so the flags hold for the
    // stage.
    Player().BossStageInfo.bIsBossOn = false;
    Player().BossStageInfo.bIsMidBossOn = false;
    OnPlayReverseFinished();
}

void FrizoStageReadyBoss::OnPlayReverseFinished() {
    FrizoOutGameUIManager::Instance()->CloseSubUI(Handle<FrizoOutGameSubUIBase>(this), true);
}

void FrizoStageReadyBoss::CloseTutorial() {
    objTutorial->SetActive(false);
}

}  // namespace frizo
