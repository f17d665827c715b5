/*
 * Fills the dialogs that celebrate a win and leads on from them. On opening, the base dialog lets
 * the subclass show its result, then sets up the goal icons, stops the music and plays the jingle.
 * The next button freezes the dialog before it calls GoOn, which reports the success and hides the
 * dialog, unless an early stage leads straight into the next one.
 */
#include "game/stage/ingame_ui/dialogs/clear_dialogs.h"

#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/motion/animator.h"
#include "engine/ui/layout.h"
#include "game/foundation/localization/localization.h"
#include "game/foundation/resources/resource_manager.h"
#include "game/foundation/sound/game_sound_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/player/user_info.h"
#include "game/stage/gameflow/game_manager.h"
#include "game/stage/ingame_ui/dialogs/dialog_tools.h"
#include "game/stage/ingame_ui/hud/mission_icon.h"
#include "game/startup/loading_manager.h"
#include "game/startup/stage_manager.h"
#include "game/teams/friends_area.h"

namespace frizo {
namespace {

constexpr int kStarSafeGoldPerStar = 20;
constexpr float kPauseBeforeStarSafe = 1.2f;
constexpr float kStarSafeFlightTime = 1;

// The grade is part of the clip's name: two stars play "Star2".
void ShowStars(Animator& stars) {
    stars.Play(Format("Star{0}", FrizoGameManager::I()->nStarGrade));
}

// Arabic keeps this order too: the label runs it from the right.
std::string ScoreText() {
    return Localized(InGame, "Level_Ingame_Clear_Score") + std::to_string(FrizoGameManager::I()->snUserScore);
}

}  // namespace

COMPONENT(FrizoUIClearMissionIcon) {
    FIELDS(uiIcon);
}

void FrizoUIClearMissionIcon::Init(std::string_view strSpriteName) {
    uiIcon->SetSprite(strSpriteName);
}

COMPONENT(ClearDialog) {
    schema.Inherit<StageDialog>();
    FIELDS(titleLabel, objMissionIcon, showsBulbColour);
    HANDLERS(OnNextButtonDown);
}

void ClearDialog::OnOpened() {
    ShowResult();
    SetMissionIcon();
    GameSoundManager::I()->StopBGM();
    PlayJingle("IngameClear");
}

// Spare icons are hidden and the rest filled in goal order. Inactive icons are searched too, so
// that one hidden in the scene can be used; with more goals than icons, at() throws.
void ClearDialog::SetMissionIcon() {
    const auto& goals = FrizoGameManager::I()->bMissionBoard->lMissionBoardInfo;
    const auto icons = objMissionIcon->GetComponentsInChildren<FrizoUIClearMissionIcon>(Inactive::Include);
    for (size_t i = 0; i < icons.size(); ++i) {
        icons[i]->GetNode().SetActive(i < goals.size());
    }
    for (size_t i = 0; i < goals.size(); ++i) {
        const auto& block = goals[i].BlockInfo;
        // A colour bulb gets the picture named after its type, unless the dialog is set to show
        // the bulb's colour.
        const bool isPlainBulb = !showsBulbColour && block && block->type == eBlockType_COLORBULB;
        icons.at(i)->Init(isPlainBulb ? EnumName(block->type) : FrizoMissionIcon::SpriteNameOf(goals[i]));
    }
    // Comes after the spare icons are hidden, so that the layout works with the final set.
    objMissionIcon->GetComponent<Layout>()->Reposition();
    Play(Format("mission_obj_{0}", goals.size()));
}

void ClearDialog::OnNextButtonDown() {
    // Freeze clears this guard, so a second press cannot run GoOn again.
    if (bIsEnable) {
        Freeze();
        GoOn();
    }
}

void ClearDialog::GoOn() {
    FrizoGameManager::I()->OnStageSuccess();
    Hide();
}

COMPONENT(FrizoUIStageClearDialog) {
    schema.Inherit<ClearDialog>();
    FIELDS(ScoreLabel, aniStar, starsafeLabel, aniStarSafe, friends);
}

// The safe's animation runs as a routine of its own, so the title, score and friends are shown
// without waiting for it.
void FrizoUIStageClearDialog::ShowResult() {
    const FrizoGameManager& game = *FrizoGameManager::I();
    ShowStars(*aniStar);
    // A boss stage has no number of its own.
    titleLabel->SetText(LevelTitle(game.bIsBossGame ? Player().BossStageInfo.nPlayStageID : game.nStageId));
    ScoreLabel->SetText(ScoreText());
    if (game.blsShowStarsafeAnim) {
        StartRoutine(PlayStarSafeAnim(game.nStarGrade));
    }
    friends->Show(Player().StageInfo.nLastStageID - 1);  // The win has already raised the player's level.
}

// Three stars show "+60", play the clip ending in "starSafe03" and, a second after that starts,
// the sound "143_3". This is display only; no gold is added here.
Routine FrizoUIStageClearDialog::PlayStarSafeAnim(int nStar) {
    co_await Seconds(kPauseBeforeStarSafe);
    starsafeLabel->SetText(Format("+{0}", nStar * kStarSafeGoldPerStar));
    aniStarSafe->Play(Format("Popup_StageClear_starSafe0{0}", nStar));
    co_await Seconds(kStarSafeFlightTime);
    FrizoSoundManager::instance->PlayFx(Format("143_{0}", nStar));
}

void FrizoUIStageClearDialog::GoOn() {
    const FrizoUserInfo& player = Player();
    // Boss stages, and stages from the unlock level on, take the usual way out. With an unlock
    // level of 10, stage 9 would still go straight on and stage 10 would not.
    if (player.BossStageInfo.IsBossMode() ||
        FrizoGameManager::I()->nStageId >= player.constValue.UnlockedStarCollectLevel) {
        ClearDialog::GoOn();
        return;
    }
    // Neither reports the success nor hides the dialog: it stays frozen on the screen while the
    // textures are cleared and the loading view comes up.
    FrizoStageManager::Instance()->StartCurrentStage([] {
        FrizoResourceManager::Instance()->ClearAllTexture();
        FrizoLoadingManager::Instance()->ShowPreLoading();
    });
}

COMPONENT(FrizoUIChampionsLeagueClearDialog) {
    schema.Inherit<ClearDialog>();
    FIELDS(ScoreLabel, aniStar);
}

void FrizoUIChampionsLeagueClearDialog::ShowResult() {
    ShowStars(*aniStar);
    titleLabel->SetText(LeagueTitle(Player().ChampionsLeagueInfo.nChampionLeagueLevel));
    ScoreLabel->SetText(ScoreText());
}

COMPONENT(FrizoUICheckMateClearDialog) {
    schema.Inherit<ClearDialog>();
    FIELDS(rewardLabel);
}

// The title is fixed at level 1, whatever stage was played.
void FrizoUICheckMateClearDialog::ShowResult() {
    titleLabel->SetText(LevelTitle(1));
    rewardLabel->SetText(CheckMateRewardText());
}

}  // namespace frizo
