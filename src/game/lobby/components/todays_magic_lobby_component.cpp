/*
 * Runs the daily bonus button through its two states, offer and countdown, both driven by
 * dailyBonusInfo.isRewarded. OnActive picks the animation and starts a timer to the next game
 * midnight; its ticks keep the caption in step with the flag, and its end calls CompleteTimer,
 * which clears the flag and starts the new day. A tap goes to GetReward, which opens a popup and
 * leaves the flag alone.
 */
#include "game/lobby/components/todays_magic_lobby_component.h"

#include "engine/draw/label.h"
#include "engine/motion/animator.h"
#include "game/analytics/firebase_manager.h"
#include "game/foundation/localization/localization.h"
#include "game/lobby/lobby.h"
#include "game/player/user_info.h"
#include "game/player/user_info_manager.h"
#include "game/screens/countdown_timer.h"
#include "game/screens/ui_manager.h"

namespace frizo {
namespace {

bool IsTaken() {
    return Player().dailyBonusInfo.isRewarded;
}

}  // namespace

COMPONENT(TodaysMagicLobbyComponent) {
    schema.Inherit<LobbyComponentBase>();
    FIELDS(timer, timeLabel, animator);
    HANDLERS(GetReward);
}

void TodaysMagicLobbyComponent::OnActive() {
    if (Player().StageInfo.nLastStageID < Player().constValue.UnlockedTodaysMagicLevel) {
        Hide();
        return;
    }
    if (IsTaken()) {
        LogDebug("Daily bonus rewarded");
        animator->Play("Lobby_Btn_TodaysMagic_active", kLayer);
    } else {
        ShowOffer();
    }
    timer->Setup(true, NextGameMidnightMs(), Bind([this](float remain) { UpdateTimer(remain); }),
                 Bind([this] { CompleteTimer(); }));
    timer->StartTimer();
}

void TodaysMagicLobbyComponent::ShowOffer() {
    animator->Play("Lobby_Btn_TodaysMagic_reward", kLayer);
    timeLabel->SetText(Localized(OutGame, "Lobby_Contents_Open"));
}

// The flag is read again on each tick, so the caption turns from the offer to the time left once
// the bonus is taken, without another OnActive.
void TodaysMagicLobbyComponent::UpdateTimer(float remain) {
    if (!IsTaken()) {
        timeLabel->SetText(Localized(OutGame, "Lobby_Contents_Open"));
    } else if (remain > 0) {
        timeLabel->SetText(TimeCaption(remain));
    }
}

// The game's day has turned while the lobby was open.
void TodaysMagicLobbyComponent::CompleteTimer() {
    // The target is worked out afresh, so each midnight sets up the next one while the lobby stays
    // open. No tick handler is passed, which leaves the caption to ShowOffer.
    timer->Setup(true, NextGameMidnightMs(), {}, Bind([this] { CompleteTimer(); }));
    timer->StartTimer();
    ShowOffer();
    FrizoUserInfo& player = Player();
    player.dailyBonusInfo.isRewarded = false;
    // Saved after the flag is cleared, so that the stored state also has the new bonus waiting.
    player.dailyBonusInfo.SaveInfo();
    player.GoodsInfo.EvilHeartCharge(kBossHeartsADay);
    player.dailyMissionInfo.RefreshEventDay();
    const Handle<FrizoLobby> lobby = FrizoLobby::Instance();
    // A mission button already on show is left as it is. A hidden one appears only if the player
    // has reached its level and its reward is not taken, read after RefreshEventDay; the column is
    // then laid out again.
    if (lobby && !lobby->objDailyMission->IsActive()) {
        const bool isDue = player.StageInfo.nLastStageID >= player.constValue.UnlockedDailyMissionLevel &&
                           !player.dailyMissionInfo.isRewarded;
        lobby->objDailyMission->SetActive(isDue);
        lobby->ChildReposition();
    }
}

void TodaysMagicLobbyComponent::GetReward() {
    const Handle<FrizoOutGameUIManager> ui = FrizoOutGameUIManager::Instance();
    if (IsTaken()) {
        ui->OpenPopUpUI(eOutGamePopUpUIType_TodaysMagic_info);
        return;
    }
    animator->Play("Lobby_Btn_TodaysMagic_active", kLayer);
    ui->OpenPopUpUI(eOutGamePopUpUIType_TodaysMagic);
    FrizoFirebaseManager::LogCustomEvent("TodaysMagic", WithUserInfo({{"Touch", 3}}));
}

}  // namespace frizo
