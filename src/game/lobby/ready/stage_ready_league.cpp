/*
 * Prepares the title, the boosters and a recommendation for the next league stage, then starts it
 * if the player has a heart to spend. Without one, the start button leads to an offer of hearts
 * and the dialog remains usable. Once a start is accepted, isStarting blocks further starts and
 * closing until the next OnOpened.
 */
#include "game/lobby/ready/stage_ready_league.h"

#include "engine/draw/label.h"
#include "engine/motion/animator.h"
#include "game/analytics/firebase_manager.h"
#include "game/foundation/localization/localization.h"
#include "game/lobby/ready/item_control.h"
#include "game/lobby/ready/ready_hand_off.h"
#include "game/player/user_info.h"
#include "game/screens/ui_manager.h"
#include "game/startup/stage_manager.h"

namespace frizo {

COMPONENT(FrizoStageReadyChampionsLeague) {
    schema.Inherit<FrizoOutGameUIBase>();
    FIELDS(titleLabel, ItemControls, animator, objBackRect, objPivot);
    HANDLERS(OnClickStartBtn, OnPlayReverseFinished);
}

void FrizoStageReadyChampionsLeague::OnOpened(UIOption option) {
    FrizoOutGameSubUIBase::OnOpened(std::move(option));
    isStarting = false;
    // The saved level counts from 0 and the title from 1: level 0 reads as stage 1, level 4 as
    // stage 5.
    const int stage = Player().ChampionsLeagueInfo.nChampionLeagueLevel + 1;
    titleLabel->SetText(Format("{0} {1}", Localized(InGame, "Level_Ready_Stage"), stage));
    BindBoosters();
    CheckRecommendItem();
    animator->Play("Game_Ready", 0);
}

void FrizoStageReadyChampionsLeague::CheckRecommendItem() {
    // Uses the index of the stage the league has picked, not the number in the title, which only
    // counts progress through the run.
    Recommend(Player().ChampionsLeagueInfo.GetNowChampionsLeagueStageIndex());
}

void FrizoStageReadyChampionsLeague::OnClickStartBtn() {
    if (isStarting) {
        return;
    }
    // Checked before isStarting is set, so the player can tap start again after the offer, or
    // still close the dialog.
    if (!Player().HasHeartToSpend()) {
        OfferHeartsFrom(*this, *this);
        return;
    }
    isStarting = true;
    FrizoStageManager::Instance()->StartCurrentStage([] { HandOffToStage(false); });
    LogStart("Stage");
}

void FrizoStageReadyChampionsLeague::OnClickClose() {
    if (isStarting) {
        return;
    }
    animator->SetEnabled(true);
    OnPlayReverseFinished();
}

void FrizoStageReadyChampionsLeague::OnPlayReverseFinished() {
    FrizoOutGameUIManager::Instance()->CloseSubUI(Handle<FrizoOutGameSubUIBase>(this), true);
}

}  // namespace frizo
