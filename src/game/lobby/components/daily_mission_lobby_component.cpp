/*
 * Runs the lobby's daily mission button: whether it shows, which prize it displays and what its
 * time label says. OnActive draws it and starts a countdown to midnight. While that runs,
 * UpdateTimer follows changes in the pass, the claim and the gauge; when it ends, CompleteTimer
 * puts up the new day's prize and starts the next countdown.
 */
#include "game/lobby/components/daily_mission_lobby_component.h"

#include "engine/draw/label.h"
#include "engine/motion/animator.h"
#include "engine/ui/progress_bar.h"
#include "game/analytics/firebase_manager.h"
#include "game/foundation/localization/localization.h"
#include "game/lobby/badges/badge_progress.h"
#include "game/player/records/daily_mission_table.h"
#include "game/player/user_info.h"
#include "game/screens/countdown_timer.h"
#include "game/screens/ui_manager.h"
#include "game/server/sync_time_manager.h"

namespace frizo {
namespace {

bool IsUnlocked() {
    return Player().StageInfo.nLastStageID >= Player().constValue.UnlockedDailyMissionLevel;
}

}  // namespace

COMPONENT(DailyMissionLobbyComponent) {
    schema.Inherit<LobbyComponentBase>();
    FIELDS(challengePass, rewardObjs, timer, timeLabel, animator, slider);
    HANDLERS(ShowPopup, EndTuto);
}

void DailyMissionLobbyComponent::OnActive() {
    if (!IsUnlocked() || Player().dailyMissionInfo.isRewarded) {
        isRewardAvailable = false;
        Hide();
        return;
    }
    ShowTodaysPrize();
    challengePass->SetActive(Player().userExpireInfo.isExtraCoin);
    CountToMidnight();
}

void DailyMissionLobbyComponent::ShowTodaysPrize() {
    for (const Handle<Node>& prize : rewardObjs) {
        // All are switched off first, so at midnight yesterday's prize doesn't stay beside the new
        // one.
        prize->SetActive(false);
    }
    const int day = Table<FrizoDailyMissionTable>().GetTodaysMission().dayOfWeek;
    // A day outside the list shows no prize instead of reading past its end.
    if (day >= 0 && day < static_cast<int>(rewardObjs.size())) {
        rewardObjs[day]->SetActive(true);
    }
}

void DailyMissionLobbyComponent::CountToMidnight() {
    timer->Setup(true, NextGameMidnightMs(), Bind([this](float remain) { UpdateTimer(remain); }),
                 Bind([this] { CompleteTimer(); }));
    timer->StartTimer();
}

bool DailyMissionLobbyComponent::IsGaugeFull() const {
    // Without a slider the gauge counts as not full, so the label goes on showing the time.
    return slider && slider->Value() >= 1;
}

void DailyMissionLobbyComponent::UpdateTimer(float remain) {
    const bool hasPass = Player().userExpireInfo.isExtraCoin;
    // The pass can start or run out while the lobby is open, so it is compared on each tick and
    // the node is touched only on a change.
    if (challengePass->IsActive() != hasPass) {
        challengePass->SetActive(hasPass);
    }
    // The order decides: a claimed reward hides the button, a full gauge shows the open caption in
    // place of the time, and otherwise the time is shown. At zero or below the last text stays.
    if (Player().dailyMissionInfo.isRewarded) {
        isRewardAvailable = false;
        Hide();
    } else if (IsGaugeFull()) {
        timeLabel->SetText(Localized(OutGame, "Lobby_Contents_Open"));
    } else if (remain > 0) {
        timeLabel->SetText(TimeCaption(remain));
    }
}

// A new day: a new mission, and an empty gauge.
void DailyMissionLobbyComponent::CompleteTimer() {
    if (!IsUnlocked()) {
        isRewardAvailable = false;
        Hide();
        return;
    }
    ShowTodaysPrize();
    if (const Handle<BadgeProgress> gauge = GetNode().GetComponentInChildren<BadgeProgress>()) {
        gauge->ResetProgress();
    }
    // The finished countdown has to be set up again, now with the following midnight as its end.
    CountToMidnight();
}

void DailyMissionLobbyComponent::ShowPopup() {
    FrizoOutGameUIManager::Instance()->OpenPopUpUI(eOutGamePopUpUIType_DailyMission);
    FrizoFirebaseManager::LogCustomEvent("DailyMission", {{IsGaugeFull() ? "TouchActive" : "TouchInactive", 9}});
}

}  // namespace frizo
