/*
 * Runs the dialog before an ordinary or a boss stage, with a two-step booster lesson on top, and
 * starts the stage. OnOpened clears what an earlier showing left and picks the branch; both
 * branches reach ShowStage, whose BindBoosters triggers CheckRecommendItem. While bIsTutoAni is
 * set, the recommendation is held back and the second tip's button does nothing, until Update sees
 * the gift clip end. From the start of a stage, isStarting blocks a second start and closing,
 * until the dialog is opened again.
 */
#include "game/lobby/ready/stage_ready.h"

#include "engine/draw/label.h"
#include "engine/motion/animator.h"
#include "game/analytics/firebase_manager.h"
#include "game/foundation/localization/localization.h"
#include "game/foundation/resources/resource_manager.h"
#include "game/foundation/tables/item_recommend_table.h"
#include "game/lobby/ready/item_control.h"
#include "game/lobby/tutorial/outgame_tutorial_manager.h"
#include "game/player/user_info.h"
#include "game/screens/ui_manager.h"
#include "game/startup/loading_manager.h"
#include "game/startup/stage_manager.h"
#include "game/teams/friends_area.h"

namespace frizo {
namespace {

constexpr std::string_view kFreeItemState = "Ready_tutorial_freeItem1";
// Compared with the normalised time, in which 1 is the end of the clip.
constexpr float kAlmostOver = 0.99f;

bool IsBossMode() {
    return Player().BossStageInfo.IsBossMode();
}

// The input stays blocked until the stage has taken the place of this scene.
void HandOff() {
    const Handle<FrizoOutGameUIManager> ui = FrizoOutGameUIManager::Instance();
    ui->SetInputBlocker(true, false, "HandOff");
    ui->FadeReloadAssetBundle([] {
        FrizoResourceManager::Instance()->ClearAllTexture();
        // Read when the fade calls back, not at the click. isStarting keeps OnClickClose from
        // clearing the flag in between.
        if (Player().BossStageInfo.bIsBossOn) {
            FrizoLoadingManager::Instance()->ShowPreBossLoading();
        } else {
            FrizoLoadingManager::Instance()->ShowPreLoading();
        }
    });
}

}  // namespace

COMPONENT(FrizoStageReady) {
    schema.Inherit<FrizoOutGameUIBase>();
    FIELDS(titleLabel, ItemControls, animator, objHardLevel, objBackRect, friends);
    FIELDS(objBackTuto, objBackTutoFreeBooster, objFreeItem, aniFreeItem);
    HANDLERS(OnClickStartBtn, OnPlayReverseFinished);
    HANDLERS(CloseTutorialPopup, CloseFreeBossterTutorialPopup);
}

void FrizoStageReady::Awake() {
    friends->onLinkFailed = Bind([this](ErrorType type) { ShowLinkError(type); });
    friends->showInstead = [this] { return ShowLinkGift(); };
}

void FrizoStageReady::OnOpened(UIOption option) {
    FrizoOutGameSubUIBase::OnOpened(option);
    // Opening without an option keeps the earlier one, so a StartEndCallback survives when a
    // booster button reopens the dialog after a purchase.
    if (option) {
        uidata = OptionAs<FrizoStageReadyControlOption>(option);
    }
    isStarting = false;
    // Has to come before the branches: it clears bIsTutoAni, which OpenNormalStage may set again.
    HideTutorial();
    if (IsBossMode()) {
        OpenBossStage();
    } else {
        OpenNormalStage();
    }
    friends->Show(Player().StageInfo.nLastStageID);
}

void FrizoStageReady::OpenNormalStage() {
    const FrizoUserInfo& player = Player();
    const int stage = player.StageInfo.nLastStageID;
    objHardLevel->SetActive(Table<FrizoOutGameItemRecommendTable>().GetHardLevelOn(stage));
    // The lesson belongs to exactly this stage. With neither tip seen the first is due, with only
    // BOOST seen the second, and with both seen none.
    const bool isLessonStage = stage == player.constValue.UnlockedTutoBoost;
    const bool isBoosterTipDue = isLessonStage && !player.IsShowTutorial(eOutGameTutorialType_BOOST);
    // The rocket came with the first tip's end; a dialog left at the second tip shows it again, without a second one.
    const bool isRocketTipDue =
        isLessonStage && !isBoosterTipDue && !player.IsShowTutorial(eOutGameTutorialType_FREEBOOST);
    // Must be set before ShowStage, or binding the buttons would play the recommendation under the
    // tip.
    bIsTutoAni = isBoosterTipDue || isRocketTipDue;
    ShowStage(stage);
    if (isBoosterTipDue) {
        FrizoOutGameTutorialManager::I()->Init(eOutGameTutorialType_BOOST);
        objBackTuto->SetActive(true);
        objBackRect->SetActive(false);
    } else if (isRocketTipDue) {
        FrizoOutGameTutorialManager::I()->ShowTipAgain(eOutGameTutorialType_FREEBOOST);
        ShowFreeBoosterTip();
    }
}

void FrizoStageReady::OpenBossStage() {
    objHardLevel->SetActive(false);
    ShowStage(Player().BossStageInfo.nPlayStageID);
}

void FrizoStageReady::ShowStage(int stage) {
    titleLabel->SetText(Format("{0} {1}", Localized(InGame, "Level_Ready_Level"), stage));
    // Also clears every choice, both on the buttons and in the player's record.
    BindBoosters();
    animator->Play("Game_Ready", 0);
}

void FrizoStageReady::CheckRecommendItem() {
    if (!bIsTutoAni && !IsBossMode()) {
        Recommend(Player().StageInfo.nLastStageID);
    }
}

void FrizoStageReady::OnClickClose() {
    if (isStarting) {
        return;
    }
    // Leaving without a start drops the boss flags; the booster buttons, for one, read bIsBossOn
    // for their lock and mark.
    Player().BossStageInfo.bIsBossOn = false;
    Player().BossStageInfo.bIsMidBossOn = false;
    OnPlayReverseFinished();
}

void FrizoStageReady::OnPlayReverseFinished() {
    FrizoOutGameUIManager::Instance()->CloseSubUI(Handle<FrizoOutGameSubUIBase>(this), true);
}

void FrizoStageReady::OnClickStartBtn() {
    if (isStarting) {
        return;
    }
    // A boss start neither asks for a heart nor logs "Level"; the ordinary one does both.
    if (IsBossMode()) {
        Player().BossStageInfo.nLastStartStageID = Player().BossStageInfo.nLastStageID;
        StartStage(HandOff);
    } else if (Player().HasHeartToSpend()) {
        // A callback from the opening option replaces HandOff altogether, including its input
        // block and fade.
        StartStage(uidata && uidata->StartEndCallback ? uidata->StartEndCallback : HandOff);
        LogStart("Level");
    } else {
        // The same object in two roles: the component to hide and show, and the dialog whose
        // recommendation is refreshed.
        OfferHeartsFrom(*this, *this);
    }
}

void FrizoStageReady::StartStage(std::function<void()> handOff) {
    // Set before the call, so that a click arriving while the stage is being started finds it
    // already set.
    isStarting = true;
    FrizoStageManager::Instance()->StartCurrentStage(std::move(handOff));
}

void FrizoStageReady::CloseTutorialPopup() {
    FrizoUserInfo& player = Player();
    if (!player.IsShowTutorial(eOutGameTutorialType_BOOST)) {
        player.ShowTutorial(eOutGameTutorialType_BOOST);
    }
    // If the second tip was seen before, the lesson ends here; otherwise the dialog goes on to it,
    // with bIsTutoAni still set from the opening.
    if (player.IsShowTutorial(eOutGameTutorialType_FREEBOOST)) {
        HideTutorial();
        FrizoOutGameTutorialManager::I()->ReleaseEscapeKey(eOutGameTutorialType_BOOST);
        return;
    }
    FrizoOutGameTutorialManager::I()->Init(eOutGameTutorialType_FREEBOOST);
    ShowFreeBoosterTip();
}

void FrizoStageReady::ShowFreeBoosterTip() {
    objBackTuto->SetActive(false);
    objBackRect->SetActive(false);
    objBackTutoFreeBooster->SetActive(true);
    objFreeItem->SetActive(true);
    // Update waits for this very state by name, so the clip and the check have to share
    // kFreeItemState.
    aniFreeItem->Play(kFreeItemState);
}

void FrizoStageReady::Update() {
    FrizoOutGameSubUIBase::Update();
    // The state is checked as well because the time alone could belong to another clip; during the
    // first tip the flag is already set but the gift clip has not been started.
    if (bIsTutoAni && aniFreeItem->IsInState(kFreeItemState) && aniFreeItem->NormalisedTime() >= kAlmostOver) {
        // Cleared before BindBoosters, since CheckRecommendItem does nothing while it is set.
        bIsTutoAni = false;
        BindBoosters();  // The gift has landed: shows its count, and the recommendation.
    }
}

void FrizoStageReady::CloseFreeBossterTutorialPopup() {
    // Clicks are ignored until the gift clip has ended, so the tip cannot be closed before the
    // buttons show the new count.
    if (bIsTutoAni) {
        return;
    }
    const Handle<FrizoOutGameTutorialManager> tutorials = FrizoOutGameTutorialManager::I();
    // Marks the tip as seen only if it is the manager's current tutorial; the tip is hidden in
    // either case.
    if (tutorials->eTutorialType == eOutGameTutorialType_FREEBOOST) {
        Player().ShowTutorial(eOutGameTutorialType_FREEBOOST);
    }
    HideTutorial();
    tutorials->ReleaseEscapeKey(eOutGameTutorialType_FREEBOOST);
}

// Also at each opening: the back key can close the dialog in the middle of a step.
void FrizoStageReady::HideTutorial() {
    bIsTutoAni = false;
    objBackTuto->SetActive(false);
    objBackTutoFreeBooster->SetActive(false);
    objFreeItem->SetActive(false);
    objBackRect->SetActive(true);
}

void FrizoStageReady::ShowLinkError(ErrorType type) {
    const Handle<FrizoOutGameUIManager> ui = FrizoOutGameUIManager::Instance();
    // A range over the enum's order: a value inserted between these two would be offered a retry
    // as well.
    const bool canRetry = type >= ErrorType::GOOGLE_LOGIN_FAILED && type <= ErrorType::FACEBOOK_LOGIN_FAILED;
    // Closes first, because a retry that fails at once opens this popup again.
    const auto proceed = [this, ui, canRetry] {
        ui->ClosePopUpUI(nullptr, true);
        if (canRetry) {
            friends->OnClickConnectFacebook();
        }
    };
    ui->ShowErrorPopup(type, {Bind(proceed)});
}

// The gift for linking takes the place of this dialog.
bool FrizoStageReady::ShowLinkGift() {
    // The dialog closes only if the gift popup did show; the result tells the friends area whether
    // its place was taken.
    const bool isShown = FrizoOutGameUIManager::Instance()->ShowSyncAccountGiftPopup(eLoginPlatform::facebook);
    if (isShown) {
        OnClickClose();
    }
    return isShown;
}

}  // namespace frizo
