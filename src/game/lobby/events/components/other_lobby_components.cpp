// The buttons of the team chest, checkmate, the treasure hunt's gift, the boss map and the crown rush.
#include "engine/draw/label.h"
#include "engine/motion/animator.h"
#include "engine/ui/progress_bar.h"
#include "game/events/event_manager.h"
#include "game/foundation/localization/localization.h"
#include "game/foundation/save/save_local_util.h"
#include "game/lobby/events/components/event_lobby_components.h"
#include "game/lobby/lobby.h"
#include "game/player/user_info.h"
#include "game/screens/countdown_timer.h"
#include "game/server/connection_state.h"
#include "game/server/network_manager.h"
#include "game/server/sync_time_manager.h"

namespace frizo {
namespace {

// Animator layer of the boss map's button, kept apart from the kLayer that the team chest's button
// plays on.
constexpr int kBossLayer = 14;

// Dereferences the instance unchecked, so the event manager must exist before a button here is
// activated.
FrizoEventManager& Events() {
    return *FrizoEventManager::Instance();
}

// Hands out the manager's own optional rather than a copy. A later call sees data fetched in
// between, and callers have to test it before reading.
const std::optional<EventFetchAllResponse>& Cached() {
    return Events().cachedData;
}

// Synchronised server time in milliseconds, so that it can be compared directly with the events'
// Dt fields.
int64_t Now() {
    return ServerSyncTimeManager::NowMs();
}

// The last stage's ID serves as the player's level when an event's unlock level is tested.
int Level() {
    return Player().StageInfo.nLastStageID;
}

}  // namespace

// Team chest.

COMPONENT(TeamChestLobbyComponent) {
    schema.Inherit<EventLobbyComponent>();
}

// Draws at once if the player's record is cached and hides if there is no event. With an event but
// no record, the result is requested from the server first.
void TeamChestLobbyComponent::OnActive() {
    if (Cached() && Cached()->teamChestUserData) {
        Refresh();
        return;
    }
    if (!Cached() || !Cached()->mstTeamChest) {
        Hide();
        return;
    }
    StartRoutine(Network().TeamChestResultRequest({Cached()->mstTeamChest->eventSeq},
                                                  Bind([this](const std::optional<TeamChestResultResponse>& answer) {
                                                      if (answer) {
                                                          // Refresh reads the cache and not the answer, so the
                                                          // cache has to be fetched again before the button is
                                                          // drawn.
                                                          Events().RefreshFetchAll(Bind([this] { Refresh(); }));
                                                      } else {
                                                          // Without an answer the button is still drawn, from
                                                          // whatever the cache holds.
                                                          Refresh();
                                                      }
                                                  })));
}

// The key carries the event's number, so a flag saved for one chest doesn't count for the next.
// Nothing saved reads as "N".
std::string TeamChestLobbyComponent::SavedCompleted() const {
    const int64_t eventSeq = Cached() && Cached()->mstTeamChest ? Cached()->mstTeamChest->eventSeq : 0;
    return FrizoSaveLocalUtil::GetValue(Format(FrizoEventManager::kTeamChestCompletedKey, eventSeq), "N");
}

void TeamChestLobbyComponent::Refresh() {
    // Back to "N", so that a saved "Y" differs from it. That difference is how UpdateTimer and
    // CompleteTimer notice that the chest was completed.
    completed = "N";
    const std::optional<EventFetchAllResponse>& data = Cached();
    if (!data || !data->mstTeamChest || Now() >= data->mstTeamChest->rewardEndDt) {
        Hide();
        return;
    }
    const EventMstTeamChest& master = *data->mstTeamChest;
    const std::optional<TeamChestUserData>& record = data->teamChestUserData;
    if (record && record->rewardCompleted == "Y") {
        rewarded = true;
    }
    // A state other than "N" rules out the reward animation. If it is still playing from before,
    // the glow is reset and the lobby's badges are refreshed; otherwise the finished look is
    // shown.
    if (record && record->userState != "N") {
        if (animator->IsInState("Lobby_Btn_Zubkins_reward", kLayer)) {
            ResetGlow();
            if (const Handle<FrizoLobby> lobby = FrizoLobby::Instance()) {
                lobby->SetBadgeState(FrizoConnectionState::IsAirplaneMode());
            }
        } else {
            CompleteTimer();
        }
        return;
    }
    // Counts down only while rewards haven't begun and no completion is saved. Either one leads
    // straight to CompleteTimer.
    if (Now() < master.rewardBeginDt && SavedCompleted() == completed) {
        CountDownTo(master.rewardBeginDt, [this](float remain) { UpdateTimer(remain); }, [this] { CompleteTimer(); });
        return;
    }
    CompleteTimer();
}

// Looks at the saved flag on each tick, so a chest completed during the countdown switches over
// without waiting for rewardBeginDt. A tick at zero is left to the timer's completion callback.
void TeamChestLobbyComponent::UpdateTimer(float remain) {
    if (remain <= 0) {
        return;
    }
    if (rewarded) {
        ShowFinished();
    } else if (SavedCompleted() != completed) {
        // Completion comes ahead of the countdown's end here, so the timer is stopped by hand.
        timer->StopTimer();
        CompleteTimer();
    } else {
        ShowCaption(remain);
    }
}

// Reached from Refresh, from an early completion in UpdateTimer and from the countdown's end.
// Copying the saved flag into completed makes a repeated call harmless: "N" against a saved "Y"
// starts the reward, then "Y" against "Y" skips it.
void TeamChestLobbyComponent::CompleteTimer() {
    ShowFinished();
    const std::optional<EventFetchAllResponse>& data = Cached();
    if (!data || !data->mstTeamChest) {
        return;
    }
    if (!rewarded && SavedCompleted() != completed) {
        completed = SavedCompleted();
        const std::optional<TeamChestUserData>& record = data->teamChestUserData;
        if (completed == "Y" && record && record->userState == "N") {
            // Ends an earlier wait first, so that one routine at a time watches for the reward.
            StopRoutine(badgeRoutine);
            badgeRoutine = StartRoutine(RefreshBadge());
            animator->Play("Lobby_Btn_Zubkins_reward", kLayer);
            isRewardAvailable = true;
        }
    }
    HideWhenOver(data->mstTeamChest->rewardEndDt);
}

// Waits until the reward is taken, then ends the glow and refreshes the lobby's badges. Missing
// data ends the wait too, or it could go on for good. The cache is read anew at each check because
// a fetch can replace it.
Routine TeamChestLobbyComponent::RefreshBadge() {
    co_await Until([] {
        const std::optional<EventFetchAllResponse>& data = Cached();
        return !data || !data->teamChestUserData || data->teamChestUserData->rewardCompleted == "Y";
    });
    ResetGlow();
    isRewardAvailable = false;
    if (const Handle<FrizoLobby> lobby = FrizoLobby::Instance()) {
        lobby->SetBadgeState(FrizoConnectionState::IsAirplaneMode());
    }
}

// Checkmate.

COMPONENT(CheckMateLobbyComponent) {
    schema.Inherit<EventLobbyComponent>();
}

// Matches the player's records by the current event's number, so a reward taken in another
// checkmate event doesn't count. No event or no record means not rewarded.
bool CheckMateLobbyComponent::IsRewarded() const {
    const std::optional<EventFetchAllResponse>& data = Cached();
    if (!data || !data->mstCheckmate) {
        return false;
    }
    const std::vector<UserFetchCheckMates>& records = Player().userCheckMates;
    const auto found = std::ranges::find(records, data->mstCheckmate->eventSeq, &UserFetchCheckMates::eventSeq);
    return found != records.end() && found->rewardCompleted == "Y";
}

void CheckMateLobbyComponent::OnActive() {
    const std::optional<EventFetchAllResponse>& data = Cached();
    if (!data || !data->mstCheckmate || IsRewarded() || Level() < Player().constValue.UnlockedCheckMateLevel) {
        Hide();
        return;
    }
    CountDownTo(data->mstCheckmate->endDt, [this](float remain) { UpdateTimer(remain); }, [this] { Hide(); });
}

void CheckMateLobbyComponent::UpdateTimer(float remain) {
    // Checked on each tick because the reward may be taken while the button is on show.
    if (IsRewarded()) {
        Hide();
        return;
    }
    ShowCaption(remain);
}

// Treasure hunt.

COMPONENT(TreasureHuntLobbyComponent) {
    schema.Inherit<EventLobbyComponent>();
    FIELDS(slider);
}

// Judges by the slider, so OnActive has to set its value before this is asked. A missing slider
// counts as not full.
bool TreasureHuntLobbyComponent::IsGaugeFull() const {
    return slider && slider->Value() >= 1;
}

void TreasureHuntLobbyComponent::OnActive() {
    const std::optional<EventFetchAllResponse>& data = Cached();
    if (!data || !data->mstTreasureHunt || Level() < Player().constValue.UnlockedTreasurehuntLevel) {
        Hide();
        return;
    }
    const UserTreasurehunt& hunt = Player().userTreasureHunt;
    // The cast makes this a float division, so a partly filled gauge keeps its fraction.
    slider->SetValue(static_cast<float>(hunt.progressValue) / FrizoEventManager::kTreasurehuntWins);
    if (hunt.rewardCompleted == "Y") {
        GetNode().SetActive(false);
        return;
    }
    const EventMstTreasureHunt& master = *data->mstTreasureHunt;
    if (Now() < master.rewardEndDt) {
        // Sets the caption at once instead of leaving the old one until the first tick.
        if (IsGaugeFull()) {
            timeLabel->SetText(Localized(OutGame, "Lobby_Contents_Open"));
        }
        CountDownTo(master.rewardEndDt, [this](float remain) { UpdateTimer(remain); }, [this] { CompleteTimer(); });
    } else {
        ShowFinished();
        // No tick callback, since the finished caption doesn't change while the time to endDt runs
        // down.
        CountDownTo(master.endDt, {}, [this] { CompleteTimer(); });
    }
}

// A taken reward hides the button, a full gauge replaces the time with the open text, and
// otherwise the remaining time is shown.
void TreasureHuntLobbyComponent::UpdateTimer(float remain) {
    if (remain <= 0) {
        return;
    }
    if (Player().userTreasureHunt.rewardCompleted == "Y") {
        Hide();
    } else if (IsGaugeFull()) {
        timeLabel->SetText(Localized(OutGame, "Lobby_Contents_Open"));
    } else {
        ShowCaption(remain);
    }
}

// Serves the end of both countdowns. With rewardEndDt at 1000 and endDt at 5000, the call at 1000
// shows the finished look and counts on to 5000, where the next call hides the button.
void TreasureHuntLobbyComponent::CompleteTimer() {
    const std::optional<EventFetchAllResponse>& data = Cached();
    if (data && data->mstTreasureHunt && Now() < data->mstTreasureHunt->endDt) {
        ShowFinished();
        CountDownTo(data->mstTreasureHunt->endDt, {}, [this] { CompleteTimer(); });
    } else {
        Hide();
    }
}

// Boss map and crown rush.

COMPONENT(BossLobbyComponent) {
    schema.Inherit<EventLobbyComponent>();
    HANDLERS(OpenBoss);
}

void BossLobbyComponent::OnActive() {
    animator->Play("Lobby_Btn_Event_EvilSpider_active", kBossLayer);
}

// Builds on LobbyComponentBase and not on EventLobbyComponent as the others do, and lists its
// animator itself.
COMPONENT(CrownRushLobbyComponent) {
    schema.Inherit<LobbyComponentBase>();
    FIELDS(animator);
}

}  // namespace frizo
