/*
 * Carries a won stage to the live events. Each update checks the player's level or permission and
 * the event's times, then sends the win; the answer refreshes the cached records or the local
 * store and may queue a fly-in. Offline, the league, the races and the team chest put the result
 * into the player's offline data, while the treasure hunt and the checkmate do nothing. Those two
 * fetch the player's record of the run before the first send. Most answers arrive much later than
 * the win, so the run's eventSeq is copied beforehand and travels with the request.
 */
#include "game/events/event_manager.h"
#include "game/events/event_schedule.h"
#include "game/events/pending_grants.h"
#include "game/foundation/save/save_local_util.h"
#include "game/foundation/tables/champions_league_table.h"
#include "game/foundation/user_permission.h"
#include "game/player/user_info_manager.h"
#include "game/player/wallet/lobby_item_get.h"
#include "game/server/callback_rules.h"
#include "game/server/connection_state.h"
#include "game/server/network_manager.h"
#include "game/teams/interaction_manager.h"

namespace frizo {
namespace {

using Permission = UserPermission::Permission;
using FlyIn = FrizoUILobbyItemGet::eRewardType;

constexpr int kCheckMateLevel = 1;

// Notes the operation that found the game offline.
bool IsOffline(std::string_view operation) {
    // Callers ask this after their other checks, so a win that would not count anyway leaves no
    // error in the log.
    const bool offline = FrizoConnectionState::IsAirplaneMode();
    if (offline) {
        LogError("{}", operation);
    }
    return offline;
}

void QueueFlyIn(FlyIn type) {
    FrizoUILobbyItemGet::EnqueueReward(type, 0, 0, 0);
}

// Offline wins and server answers both come through here, so a full league gets its pool set again
// in either case.
void SetTrophies(int64_t eventSeq, int trophies) {
    FrizoChampionsLeagueInfo& league = Player().ChampionsLeagueInfo;
    league.nChampionLeagueLevel = trophies;
    if (league.HasFull()) {
        league.SetChampionsLeaguePool(eventSeq, Table<ChampionsLeagueTable>().championsLeagueTableData.pool);
    }
}

bool IsAcceptedTeamMember() {
    const Handle<FrizoInteractionManager> teams = SceneInstance<FrizoInteractionManager>();
    // Without the interaction manager in the scene, or without a team, the answer is no. Any
    // allowJoin other than "N" counts as accepted.
    return teams && teams->myTeam && teams->myTeam->allowJoin != "N";
}

// The player's record of that checkmate run, which is added when there is none.
UserFetchCheckMates& CheckMateRecord(int64_t eventSeq) {
    std::vector<UserFetchCheckMates>& records = Player().userCheckMates;
    const auto found = std::ranges::find(records, eventSeq, &UserFetchCheckMates::eventSeq);
    if (found != records.end()) {
        return *found;
    }
    // Adding may move the whole vector, so a reference from an earlier call must not be used after
    // this.
    records.emplace_back().eventSeq = eventSeq;
    return records.back();
}

}  // namespace

void FrizoEventManager::ChampionsLeagueUpdate(int trophy) {
    if (!UserPermission::Allows(Permission::ChampionsLeague) || !cachedData || !cachedData->mstChampsLeague) {
        return;
    }
    const FrizoChampionsLeagueInfo& league = Player().ChampionsLeagueInfo;
    // The trophy is a total, not an increase. At level 5, a win that reports 5 is dropped and only
    // 6 or more goes on.
    if (trophy <= league.nChampionLeagueLevel) {
        LogError("ChampionsLeagueUpdate - trophy <= userTrophy");
        return;
    }
    const int64_t eventSeq = cachedData->mstChampsLeague->eventSeq;
    // Read before SetTrophies changes the level, so the stage is the one that was played.
    const int stage = league.GetNowChampionsLeagueStageIndex();
    if (FrizoConnectionState::IsAirplaneMode()) {
        // The order of the fields differs: trophy before stage here, stage before trophy in the
        // request below. A later offline win replaces this one, which loses nothing because the
        // count is a total.
        Player().userOfflineData.UserOfflineChampionsLeague = {eventSeq, trophy, stage};
        SetTrophies(eventSeq, trophy);
        return;
    }
    SendLeagueUpdate({eventSeq, stage, trophy}, [eventSeq](const ChampionsLeagueUpdateResponse& answer) {
        // The server's count is taken, even where it differs from the one sent.
        SetTrophies(eventSeq, answer.userTrophy);
    });
}

void FrizoEventManager::JoinChampionsLeague(OnDone callback, OnFailure onFailure) {
    if (HasLeagueRecord()) {
        CallIfSet(callback);
        return;
    }
    const FrizoChampionsLeagueInfo& league = Player().ChampionsLeagueInfo;
    // Joining sends a count of 0, so a player who has trophies but no cached record is turned away
    // rather than reported with none.
    if (!cachedData || !cachedData->mstChampsLeague || league.nChampionLeagueLevel != 0) {
        CallIfSet(onFailure, ErrorType::CHAMPS_LEAGUE_DATA_NOT_FOUND);
        return;
    }
    // SendLeagueUpdate puts the record into the cache before it calls back, so HasLeagueRecord
    // holds by then.
    SendLeagueUpdate(
        {cachedData->mstChampsLeague->eventSeq, league.GetChampionsLeagueStageIndex(0), 0},
        [callback](const auto&) { CallIfSet(callback); }, std::move(onFailure));
}

// The callback must be set, as it is called without a check, and cachedData must be filled.
void FrizoEventManager::SendLeagueUpdate(const ChampionsLeagueUpdateParameter& parameter,
                                         OnSuccess<ChampionsLeagueUpdateResponse> callback, OnFailure onFailure) {
    const auto onAnswer = [this, callback, eventSeq = parameter.eventSeq](const ChampionsLeagueUpdateResponse& answer) {
        // A record of another run is replaced whole, so none of its values carry over.
        if (!HasLeagueRecord()) {
            cachedData->userChampsLeague = UserChampsLeague{.eventSeq = eventSeq};
        }
        cachedData->userChampsLeague->userStage = answer.userStage;
        cachedData->userChampsLeague->userTrophy = answer.userTrophy;
        cachedData->userChampsLeagueRank = answer.userRank;
        // Last, so that the caller finds the cached record and rank already up to date.
        callback(answer);
    };
    StartRoutine(Network().ChampionsLeagueUpdateRequest(parameter, Bind(onAnswer), std::move(onFailure)));
}

void FrizoEventManager::StarRaceUpdate(int level, int amount) {
    if (level < Player().constValue.UnlockedStarRaceLevel || !cachedData ||
        !UserPermission::Allows(Permission::StarRace) || !IsPlayTime(mstStarTournament)) {
        return;
    }
    const int64_t eventSeq = mstStarTournament->eventSeq;
    if (IsOffline("StarRaceUpdate")) {
        Player().userOfflineData.UserOfflineStarRace.Set(eventSeq, amount);
        // No answer will come, so the fly-in is queued at once; online it waits for the server.
        QueueFlyIn(FlyIn::StarRace);
        return;
    }
    StartRoutine(Network().StarRaceUpdateRequest(
        {eventSeq, amount},
        Bind([this, eventSeq](const StarRaceUpdateResponse& answer) { OnStarRaceUpdated(eventSeq, answer); })));
}

void FrizoEventManager::OnStarRaceUpdated(int64_t eventSeq, const StarRaceUpdateResponse& answer) {
    QueueFlyIn(FlyIn::StarRace);
    FrizoSaveLocalUtil::SaveValue(Format(kStarRaceRankKey, eventSeq), answer.userRank);
    if (userStarTournament) {
        SetUserStar(answer.userStar);
        return;
    }
    // The first stars made the player's record, which only a fetch brings. The fetch may lag behind the update.
    RefreshFetchAll([this, stars = answer.userStar] {
        if (userStarTournament) {
            // The higher count wins: if the update said 5 and the fetch still says 3, 5 stays, and
            // if the fetch already knows of 7, 7 stays. When the fetch brings no record, nothing
            // is set.
            SetUserStar(std::max(stars, userStarTournament->userStar));
        }
    });
}

// Needs a userStarTournament. That is a copy of the record in the cached list, so both are
// changed; otherwise the next RefreshStarRace would bring the old count back.
void FrizoEventManager::SetUserStar(int userStar) {
    userStarTournament->userStar = userStar;
    if (UserStarTournament* cached = FindStarRaceRecord(userStarTournament->eventSeq)) {
        cached->userStar = userStar;
    }
}

void FrizoEventManager::TeamRaceUpdate(int level, int amount) {
    if (level < Player().constValue.UnlockedTeamRaceLevel || !cachedData ||
        !UserPermission::Allows(Permission::TeamRace) || !cachedData->userTeamInfo ||
        cachedData->teamTournamentCollectableStar != "Y" || !IsPlayTime(cachedData->mstTeamTournament)) {
        return;
    }
    const int64_t eventSeq = cachedData->mstTeamTournament->eventSeq;
    if (IsOffline("TeamRaceUpdate")) {
        Player().userOfflineData.UserOfflineTeamRace.Set(eventSeq, amount);
        QueueFlyIn(FlyIn::TeamRace);
        return;
    }
    // The answer touches only the local store and the fly-in queue, not this manager, so it is
    // passed without Bind.
    StartRoutine(Network().TeamRaceUpdateRequest({eventSeq, amount}, [eventSeq](const TeamRaceUpdateResponse& answer) {
        FrizoSaveLocalUtil::SaveValue(Format(kTeamRaceRankKey, eventSeq), answer.teamRank);
        QueueFlyIn(FlyIn::TeamRace);
    }));
}

bool FrizoEventManager::TakesTeamChestStars() const {
    if (!cachedData || !cachedData->userTeamInfo || !IsPlayTime(cachedData->mstTeamChest)) {
        return false;
    }
    const std::optional<TeamChestUserData>& record = cachedData->teamChestUserData;
    const std::string completedKey = Format(kTeamChestCompletedKey, cachedData->mstTeamChest->eventSeq);
    // A player without a record may still collect. The stored flag is written by TeamChestUpdate
    // and stops further wins even while the cached record still says "N".
    return (!record || record->userState == "N") && cachedData->teamChestUserDataCollectableStar == "Y" &&
           FrizoSaveLocalUtil::GetValue(completedKey, "N") != "Y";
}

void FrizoEventManager::TeamChestUpdate(int level, int amount) {
    if (level < Player().constValue.UnlockedTeamChestLevel || !UserPermission::Allows(Permission::ZubkinsParty) ||
        !IsAcceptedTeamMember() || !TakesTeamChestStars()) {
        return;
    }
    const int64_t eventSeq = cachedData->mstTeamChest->eventSeq;
    if (IsOffline("TeamChestUpdate")) {
        // Unlike the two races, the chest queues no fly-in while offline.
        Player().userOfflineData.UserOfflineTeamChest.Set(eventSeq, amount);
        return;
    }
    StartRoutine(
        Network().TeamChestUpdateRequest({eventSeq, amount}, [eventSeq](const TeamChestUpdateResponse& answer) {
            // With a target of 100, 99 stars store "N" and 100 store "Y", after which
            // TakesTeamChestStars turns further wins away.
            FrizoSaveLocalUtil::SaveValue(Format(kTeamChestCompletedKey, eventSeq),
                                          answer.teamStar < answer.targetStar ? "N" : "Y");
            QueueFlyIn(FlyIn::TeamChest);
        }));
}

// Unlike the races, the hunt takes wins through its reward time.
bool FrizoEventManager::IsTreasurehuntOpen(int level) const {
    // A true answer also means that cachedData and its hunt are filled, which TreasurehuntUpdate
    // relies on when it reads the eventSeq.
    return level >= Player().constValue.UnlockedTreasurehuntLevel && cachedData && cachedData->mstTreasureHunt &&
           IsNowBetween(cachedData->mstTreasureHunt->beginDt, cachedData->mstTreasureHunt->rewardEndDt);
}

bool FrizoEventManager::TreasurehuntUpdate(int level) {
    const UserTreasurehunt& hunt = Player().userTreasureHunt;
    if (!IsTreasurehuntOpen(level) || !UserPermission::Allows(Permission::ZublinaGift) ||
        hunt.progressValue >= kTreasurehuntWins || IsOffline("TreasurehuntUpdate")) {
        return false;
    }
    const int64_t eventSeq = cachedData->mstTreasureHunt->eventSeq;
    if (hunt.eventSeq == eventSeq) {
        SendTreasurehuntWin(eventSeq);
    } else {
        // The request carries the total, so counting from 0 could overwrite wins that only the server knows of.
        FetchTreasurehunt(eventSeq, Bind([this, eventSeq] { SendTreasurehuntWin(eventSeq); }));
    }
    // On the path through the fetch, SendTreasurehuntWin checks again and may still drop the win.
    return true;
}

void FrizoEventManager::FetchTreasurehunt(int64_t eventSeq, OnDone callback) {
    FrizoUserInfoManager::Instance()->FetchTreasurehuntData(eventSeq, [callback] {
        // Settled before the callback, so that the caller goes on with a record whose waiting gift
        // has been dealt with.
        SettlePendingGrants(Player().userTreasureHunt);
        CallIfSet(callback);
    });
}

void FrizoEventManager::SendTreasurehuntWin(int64_t eventSeq) {
    const UserTreasurehunt& hunt = Player().userTreasureHunt;
    // Asked again because a fetch may have come in between: if it failed, the record still belongs
    // to another run, and if it succeeded, it may show all 20 wins.
    if (hunt.eventSeq != eventSeq || hunt.progressValue >= kTreasurehuntWins) {
        return;
    }
    // The total is sent, not the single win: after 19 this sends 20, which opens the gift.
    const int progress = hunt.progressValue + 1;
    FrizoUserInfoManager::Instance()->SyncTreasurehunt({eventSeq, progress, "N", 0}, [eventSeq, progress] {
        // Another run may have taken the record's place while the request was under way, and its
        // count must not be overwritten.
        if (Player().userTreasureHunt.eventSeq == eventSeq) {
            Player().userTreasureHunt.progressValue = progress;
        }
    });
}

void FrizoEventManager::TreasurehuntReward(int level, OnDone callback, OnFailure onFailure) {
    const UserTreasurehunt& hunt = Player().userTreasureHunt;
    if (!IsTreasurehuntOpen(level) || hunt.progressValue < kTreasurehuntWins) {
        CallIfSet(onFailure, ErrorType::REWARD_ACQUISITION_IS_IMPOSSIBLE);
        return;
    }
    if (IsOffline("TreasurehuntReward")) {
        // This code makes ClaimTreasurehunt keep the chest it has rolled, so the gift can be
        // claimed again later.
        CallIfSet(onFailure, ErrorType::REACHABILITY);
        return;
    }
    // Taken once, so that the time sent and the time stored on the answer are the same.
    const int64_t now = ServerSyncTimeManager::NowMs();
    const auto onAnswer = [now, callback] {
        // Marked only when the server has answered; after a failure the record still says "N" and
        // the claim can be repeated.
        Player().userTreasureHunt.rewardCompleted = "Y";
        Player().userTreasureHunt.rewardDt = now;
        CallIfSet(callback);
    };
    FrizoUserInfoManager::Instance()->SyncTreasurehunt({hunt.eventSeq, hunt.progressValue, "Y", now}, onAnswer,
                                                       std::move(onFailure));
}

void FrizoEventManager::CheckMateSync(OnDone callback) {
    // None of these cases calls back, so the caller must not wait for the callback in order to go
    // on.
    if (!cachedData || !IsEventOn(cachedData->mstCheckmate) || IsOffline("CheckMateSync")) {
        return;
    }
    const int64_t eventSeq = cachedData->mstCheckmate->eventSeq;
    if (Player().fetchedCheckMateSeq == eventSeq) {
        SendCheckMateWin(eventSeq, std::move(callback));
    } else {
        // The server takes any claim, so a device that has not heard of an earlier one would pay the reward again.
        FrizoUserInfoManager::Instance()->FetchCheckMateData(
            eventSeq, Bind([this, eventSeq, callback] { SendCheckMateWin(eventSeq, callback); }));
    }
}

void FrizoEventManager::SendCheckMateWin(int64_t eventSeq, OnDone callback) {
    // After a fetch that did not bring this run's records, the win stays unsent, because an
    // earlier claim could not be ruled out.
    if (Player().fetchedCheckMateSeq != eventSeq) {
        return;
    }
    UserFetchCheckMates& record = CheckMateRecord(eventSeq);
    // Also ends without a callback: the reward has been claimed, or its claim is still under way.
    if (record.rewardCompleted == "Y") {
        return;
    }
    // Marked at once, so that the reward is not claimed twice while the request is under way.
    record = {{kCheckMateLevel, "Y", ServerSyncTimeManager::NowMs()}, Network().userSeq, eventSeq};
    // Removes the mark set above, which would otherwise block the reward for good. The next win
    // then adds a new record through CheckMateRecord.
    const auto allowAnotherClaim = [eventSeq](ErrorType) {
        std::erase_if(Player().userCheckMates, [&](const auto& each) { return each.eventSeq == eventSeq; });
    };
    // Copied after the mark was set, so the list that is sent holds this win's "Y", along with the
    // records of any other runs.
    const std::vector<UserFetchCheckMates>& records = Player().userCheckMates;
    FrizoUserInfoManager::Instance()->SyncCheckMate({eventSeq, {records.begin(), records.end()}}, std::move(callback),
                                                    allowAnotherClaim);
}

}  // namespace frizo
