// The buttons of the champions league, the star race and the team race.
#include "engine/draw/label.h"
#include "engine/motion/animator.h"
#include "game/events/event_manager.h"
#include "game/foundation/save/save_local_util.h"
#include "game/lobby/events/components/event_lobby_components.h"
#include "game/lobby/lobby.h"
#include "game/screens/countdown_timer.h"
#include "game/server/connection_state.h"
#include "game/server/network_manager.h"
#include "game/server/sync_time_manager.h"

namespace frizo {
namespace {

// The instance is dereferenced unchecked, so the event manager has to exist before these buttons
// are used.
FrizoEventManager& Events() {
    return *FrizoEventManager::Instance();
}

// A reference to the manager's own optional, which may be empty and may change with the next
// fetch.
const std::optional<EventFetchAllResponse>& Cached() {
    return Events().cachedData;
}

int64_t Now() {
    return ServerSyncTimeManager::NowMs();
}

// Does nothing when there is no lobby, as a waiting routine may finish after the lobby has gone.
void RefreshLobbyButtons() {
    if (const Handle<FrizoLobby> lobby = FrizoLobby::Instance()) {
        lobby->SetBadgeState(FrizoConnectionState::IsAirplaneMode());
    }
}

}  // namespace

// Champions league.

COMPONENT(ChampionLeagueLobbyComponent) {
    schema.Inherit<EventLobbyComponent>();
    FIELDS(rankLabel);
}

void ChampionLeagueLobbyComponent::OnActive() {
    if (!Cached() || !Cached()->mstChampsLeague) {
        Hide();
        return;
    }
    const int rank = Cached()->userChampsLeagueRank;
    // Rank 0 stands for no rank and leaves the label empty, while rank 12 gives "#12".
    rankLabel->SetText(rank != 0 ? Format("#{0}", rank) : std::string());
    CountDownTo(
        Cached()->mstChampsLeague->rewardBeginDt, [this](float remain) { ShowCaption(remain); },
        [this] { CompleteTimer(); });
    animator->Play("Lobby_Btn_ChampionsLeague_active", kLayer);
}

void ChampionLeagueLobbyComponent::CompleteTimer() {
    ShowFinished();
    // The two branches differ in type, so this is a temporary copy of the record, kept alive by
    // the reference until the method ends.
    const std::optional<UserChampsLeague>& record = Cached() ? Cached()->userChampsLeague : std::nullopt;
    // Without a record there is nothing to claim, and the button plays its finish state.
    isRewardAvailable = record && record->rewardCompleted == "N";
    animator->Play(isRewardAvailable ? "Lobby_Btn_ChampionsLeague_reward" : "Lobby_Btn_ChampionsLeague_finish", kLayer);
}

// Star race.

COMPONENT(StarRaceLobbyComponent) {
    schema.Inherit<EventLobbyComponent>();
    FIELDS(rankLabel);
}

// Finds the rank before drawing: from the local save if it is there, otherwise from the server.
// Both ways go on in Continue.
void StarRaceLobbyComponent::OnActive() {
    ResetGlow();
    const std::optional<EventMstStarTournament>& race = Events().mstStarTournament;
    if (!race || Now() >= race->rewardEndDt) {
        Hide();
        return;
    }
    const std::string rankKey = Format(FrizoEventManager::kStarRaceRankKey, race->eventSeq);
    // Here -1 means that the player has a record but no rank is saved, which calls for a request.
    // Without a record the rank is 0, so nothing is requested and "-" is shown.
    const int rank = Events().userStarTournament ? FrizoSaveLocalUtil::GetValue(rankKey, -1) : 0;
    if (rank != -1) {
        Continue(rank);
        return;
    }
    StartRoutine(
        Network().StarRaceResultRequest({race->eventSeq}, Bind([this, rankKey](const StarRaceResultResponse& answer) {
                                            // Saved before drawing, because UpdateTimer reads the
                                            // rank from the save on each tick and would otherwise
                                            // fall back to "-". The next activation then needs no
                                            // request.
                                            FrizoSaveLocalUtil::SaveValue(rankKey, answer.userRank);
                                            Continue(answer.userRank);
                                        })));
}

void StarRaceLobbyComponent::ShowRank(int rank) const {
    rankLabel->SetText(rank > 0 ? Format("#{0}", rank) : std::string("-"));
}

void StarRaceLobbyComponent::Continue(int rank) {
    const std::optional<EventMstStarTournament>& race = Events().mstStarTournament;
    // Tested again because this may run from a network answer, long after OnActive made its own
    // check.
    if (!race) {
        return;
    }
    ShowRank(rank);
    if (Now() < race->rewardBeginDt) {
        CountDownTo(race->rewardBeginDt, [this](float remain) { UpdateTimer(remain); }, [this] { CompleteTimer(); });
    } else {
        CompleteTimer();
    }
}

void StarRaceLobbyComponent::UpdateTimer(float remain) {
    if (const std::optional<EventMstStarTournament>& race = Events().mstStarTournament) {
        // Falls back to 0 and not to -1: a tick just shows "-" and never sends a request.
        ShowRank(FrizoSaveLocalUtil::GetValue(Format(FrizoEventManager::kStarRaceRankKey, race->eventSeq), 0));
    }
    ShowCaption(remain);
}

// Starts the reward animation and the wait for the claim if the record's reward is still open. The
// finished look stays in either case until HideWhenOver ends it.
void StarRaceLobbyComponent::CompleteTimer() {
    ShowFinished();
    const std::optional<UserStarTournament>& record = Events().userStarTournament;
    if (record && record->rewardCompleted == "N") {
        // Drops an earlier wait, so that two routines don't both reset the glow.
        StopRoutine(badgeRoutine);
        badgeRoutine = StartRoutine(RefreshBadge());
        animator->Play("Lobby_Btn_StarRace_reward", kLayer);
        isRewardAvailable = true;
    }
    if (const std::optional<EventMstStarTournament>& race = Events().mstStarTournament) {
        HideWhenOver(race->rewardEndDt);
    }
}

// Until the reward of this race has been taken.
Routine StarRaceLobbyComponent::RefreshBadge() {
    // Needs a record, which CompleteTimer has checked before starting this. The number is copied
    // because the record can be replaced during the wait.
    const int64_t eventSeq = Events().userStarTournament->eventSeq;
    co_await Until([eventSeq] {
        const std::optional<UserStarTournament>& record = Events().userStarTournament;
        // A missing record or one of another race also ends the wait, since this race's reward can
        // then no longer be seen as taken.
        return !record || record->eventSeq != eventSeq || record->rewardCompleted == "Y";
    });
    ResetGlow();
    isRewardAvailable = false;
    RefreshLobbyButtons();
}

// Team race.

COMPONENT(TeamRaceLobbyComponent) {
    schema.Inherit<EventLobbyComponent>();
}

// Splits the race by time. With rewardBeginDt at 100 and rewardEndDt at 200, time 50 starts the
// countdown, 100 goes to CompleteTimer and 200 hides the button.
void TeamRaceLobbyComponent::OnActive() {
    // Holds a copy, as the empty alternative forces a temporary. A fetch during this method can't
    // change it.
    const std::optional<EventMstTeamTournament>& race = Cached() ? Cached()->mstTeamTournament : std::nullopt;
    if (!race || Now() >= race->rewardEndDt) {
        Hide();
        return;
    }
    if (Now() >= race->rewardBeginDt) {
        CompleteTimer();
        return;
    }
    animator->Play("Lobby_Btn_TeamRace_active", kLayer);
    CountDownTo(race->rewardBeginDt, [this](float remain) { ShowCaption(remain); }, [this] { CompleteTimer(); });
}

void TeamRaceLobbyComponent::CompleteTimer() {
    ShowFinished();
    const std::optional<EventFetchAllResponse>& data = Cached();
    if (!data || !data->mstTeamTournament) {
        return;
    }
    const int64_t eventSeq = data->mstTeamTournament->eventSeq;
    // A flag saved under this race's number. Once set, it keeps the reward state from playing even
    // if the record is still unpaid.
    const bool isDismissed =
        FrizoSaveLocalUtil::GetValue(Format(FrizoEventManager::kTeamRaceSchedulerKey, eventSeq), false);
    const std::optional<TeamTournamentUserData>& record = data->teamTournamentUserData;
    // The record must be unpaid and the server's data must also call the reward claimable. If any
    // condition fails, the finish state plays instead.
    if (record && !isDismissed && record->rewardCompleted == "N" && data->teamTournamentRewardableState == "Y") {
        animator->Play("Lobby_Btn_TeamRace_reward", kLayer);
        StopRoutine(badgeRoutine);
        badgeRoutine = StartRoutine(RefreshBadge());
        isRewardAvailable = true;
    } else {
        animator->Play("Lobby_Btn_TeamRace_finish", kLayer);
    }
    HideWhenOver(data->mstTeamTournament->rewardEndDt);
}

// Waits for the claim, or for the data to disappear, and then takes back what CompleteTimer set up
// for the reward.
Routine TeamRaceLobbyComponent::RefreshBadge() {
    co_await Until([] {
        const std::optional<EventFetchAllResponse>& data = Cached();
        return !data || !data->teamTournamentUserData || data->teamTournamentUserData->rewardCompleted == "Y";
    });
    ResetGlow();
    isRewardAvailable = false;
    RefreshLobbyButtons();
    // The reward state was played in place of the finish state, so the button has to be moved on
    // to it here.
    animator->Play("Lobby_Btn_TeamRace_finish", kLayer);
}

}  // namespace frizo
