/*
 * Pays out the results of finished events. Each claim checks the cached event data, sets the
 * reward aside as a pending grant and only then asks the server, so that a lost answer still
 * leaves something to pay from. The answer decides what becomes of the grant: success pays it, a
 * refusal drops it, and an unreachable server leaves it waiting. The league, both races and the
 * team chest share Send for this; the treasure hunt goes through the event manager's
 * TreasurehuntReward with handlers that keep the same order.
 */
#include "game/events/event_claims.h"

#include "game/events/event_manager.h"
#include "game/events/pending_grants.h"
#include "game/foundation/save/save_local_util.h"
#include "game/player/user_info.h"
#include "game/server/callback_rules.h"
#include "game/server/network_manager.h"
#include "game/server/sync_time_manager.h"

namespace frizo {
namespace {

using RewardRequest = Routine (FrizoNetworkManager::*)(const EventParameter&, OnSuccess<EmptyRecord>, OnFailure);

// Ranks count from 1. With three rewards, rank 3 reads index 2, while ranks 0 and 4 give nothing.
std::optional<EventRewardInfo> RewardOf(const EventMstWithRanks& master, int rank) {
    if (rank < 1 || rank > std::ssize(master.rewardInfo)) {
        return std::nullopt;
    }
    return master.rewardInfo[rank - 1];
}

// The last millisecond of the reward time still counts. A player without a record has nothing to
// claim, and only an explicit "N" counts as unclaimed.
template <class Record>
bool IsClaimable(const EventMSTInfo& master, const std::optional<Record>& record) {
    return ServerSyncTimeManager::NowMs() <= master.rewardEndDt && record && record->rewardCompleted == "N";
}

// A fetch may have replaced the record while the claim was under way.
template <class Record>
void MarkClaimed(std::optional<Record>& record) {
    if (record) {
        record->rewardCompleted = "Y";
    }
}

// Ends a claim that sends no request. The callback is still told, because the popup waits for it.
void CloseUnclaimed(const OnClaim& callback, ClaimOutcome outcome = ClaimOutcome::Refused) {
    LogInfo("Expire Time");
    CallIfSet(callback, outcome);
}

// Without an answer the server may have marked the claim, so what waits for it is kept; a refusal changed nothing.
void ForgetUnlessUnanswered(ContentType event, int64_t eventSeq, ErrorType code) {
    if (code != ErrorType::REACHABILITY) {
        ForgetPendingGrant(event, eventSeq);
    }
}

// Has the chest's claim report its goods.
OnClaim WithChest(OnChestClaim callback, const ChestGoods& goods) {
    // Both are copied into the result, since the answer comes after the claim function has
    // returned. The goods go along with every outcome, so the caller has to look at the outcome
    // before showing them.
    return [callback, goods](ClaimOutcome outcome) { CallIfSet(callback, outcome, goods); };
}

// The request runs on the event manager, so the reward is granted also when the popup has gone. An answer that the run
// was claimed before means that an earlier claim's answer was lost: its reward is still owed, once.
void Send(RewardRequest request, ContentType event, int64_t eventSeq, OnClaim callback,
          std::function<void(FrizoEventManager&)> apply) {
    const Handle<FrizoEventManager> events = FrizoEventManager::Instance();
    // The record is marked before the payment and the callback, so whoever is told finds the claim
    // already made. The league can get here without having saved a grant, when the rank has no
    // reward.
    const auto settle = [events, event, eventSeq, callback, apply] {
        apply(*events);
        PayPendingGrant(event, eventSeq);
        CallIfSet(callback, ClaimOutcome::Claimed);
    };
    const auto onFailure = [settle, event, eventSeq, callback](ErrorType code) {
        // Returns before the grant is forgotten below, as it is what settle pays from.
        if (code == ErrorType::ALREADY_ACQUIRED_REWARD_ITEM) {
            settle();
            return;
        }
        // Dropped before the caller hears of the failure: a callback that claimed again at once
        // would otherwise lose the grant it had just saved.
        ForgetUnlessUnanswered(event, eventSeq, code);
        CallIfSet(callback, ClaimOutcome::Failed);
    };
    events->StartRoutine(std::invoke(request, Network(), EventParameter{eventSeq},
                                     events->Bind([settle](const EmptyRecord&) { settle(); }),
                                     events->Bind(onFailure)));
}

}  // namespace

void ClaimChampionsLeague(int rank, OnClaim callback) {
    const std::optional<EventFetchAllResponse>& data = FrizoEventManager::Instance()->cachedData;
    if (!data || !data->mstChampsLeague || !IsClaimable(*data->mstChampsLeague, data->userChampsLeague)) {
        CloseUnclaimed(callback);
        return;
    }
    const int64_t eventSeq = data->mstChampsLeague->eventSeq;
    // A rank outside the reward list sets nothing aside, yet the request still goes out and its
    // answer marks the record.
    if (const std::optional<EventRewardInfo> reward = RewardOf(*data->mstChampsLeague, rank)) {
        SavePendingGrant(ContentType::ChampionsLeague, eventSeq, *reward);
    }
    const auto apply = [](FrizoEventManager& events) {
        MarkClaimed(events.cachedData->userChampsLeague);
        Player().ChampionsLeagueInfo.SetBefroePlay(false);
    };
    Send(&FrizoNetworkManager::ChampionsLeagueRewardRequest, ContentType::ChampionsLeague, eventSeq, callback, apply);
}

void ClaimStarRace(int rank, OnClaim callback) {
    FrizoEventManager& manager = *FrizoEventManager::Instance();
    if (!manager.mstStarTournament) {
        CloseUnclaimed(callback);
        return;
    }
    // Copied, because RefreshStarRace clears the chosen race, and the answer arrives later still.
    const int64_t eventSeq = manager.mstStarTournament->eventSeq;
    const std::optional<EventRewardInfo> reward = RewardOf(*manager.mstStarTournament, rank);
    // Asked before IsClaimable, so a result without a reward can be dismissed even when the player
    // has no record or the reward time is over. The flag has to be stored before the refresh,
    // which reads it to pass over this race.
    if (!reward) {
        FrizoSaveLocalUtil::SaveValue(Format(FrizoEventManager::kStarRaceSchedulerKey, eventSeq), true);
        manager.RefreshStarRace();
        CloseUnclaimed(callback, ClaimOutcome::Dismissed);
        return;
    }
    if (!IsClaimable(*manager.mstStarTournament, manager.userStarTournament)) {
        CloseUnclaimed(callback);
        return;
    }
    SavePendingGrant(ContentType::StarRace, eventSeq, *reward);
    Send(&FrizoNetworkManager::StarRaceRewardRequest, ContentType::StarRace, eventSeq, callback,
         [eventSeq](FrizoEventManager& events) {
             // Looked up by run, since another race may have been chosen while the request was
             // under way. The mark goes into the cached list, and the refresh then chooses from
             // that list again.
             if (UserStarTournament* record = events.FindStarRaceRecord(eventSeq)) {
                 record->rewardCompleted = "Y";
             }
             events.RefreshStarRace();
         });
}

void ClaimTeamRace(int rank, OnClaim callback) {
    const std::optional<EventFetchAllResponse>& data = FrizoEventManager::Instance()->cachedData;
    if (!data || !data->mstTeamTournament) {
        CloseUnclaimed(callback);
        return;
    }
    const EventMstTeamTournament& master = *data->mstTeamTournament;
    const std::optional<EventRewardInfo> reward = RewardOf(master, rank);
    if (!reward) {
        FrizoSaveLocalUtil::SaveValue(Format(FrizoEventManager::kTeamRaceSchedulerKey, master.eventSeq), true);
        CloseUnclaimed(callback, ClaimOutcome::Dismissed);
        return;
    }
    // The state belongs to the whole answer rather than to the player's record, so it is checked
    // separately. Only "N" bars the claim.
    if (!IsClaimable(master, data->teamTournamentUserData) || data->teamTournamentRewardableState == "N") {
        CloseUnclaimed(callback);
        return;
    }
    SavePendingGrant(ContentType::TeamRace, master.eventSeq, *reward);
    Send(&FrizoNetworkManager::TeamRaceRewardRequest, ContentType::TeamRace, master.eventSeq, callback,
         [](FrizoEventManager& events) { MarkClaimed(events.cachedData->teamTournamentUserData); });
}

void ClaimTeamChest(OnChestClaim callback) {
    const std::optional<EventFetchAllResponse>& data = FrizoEventManager::Instance()->cachedData;
    // The order matters: IsClaimable is false without a record, so rewardableState is read only
    // when there is one.
    if (!data || !data->mstTeamChest || !IsClaimable(*data->mstTeamChest, data->teamChestUserData) ||
        data->teamChestUserData->rewardableState == "N") {
        CloseUnclaimed(WithChest(callback, {}));
        return;
    }
    const int64_t eventSeq = data->mstTeamChest->eventSeq;
    // Kept before the request leaves. The goods reported to the caller are the ones returned here.
    const std::optional<ChestGoods> chest = KeepPendingChest(ContentType::ZubkinsParty, eventSeq);
    if (!chest) {
        CloseUnclaimed(WithChest(callback, {}));
        return;
    }
    Send(&FrizoNetworkManager::TeamChestRewardRequest, ContentType::ZubkinsParty, eventSeq, WithChest(callback, *chest),
         [](FrizoEventManager& events) { MarkClaimed(events.cachedData->teamChestUserData); });
}

// The server takes the gift's claim as often as it is sent, so a claim whose answer was lost is paid by the next one,
// or by the fetch that shows it made.
void ClaimTreasurehunt(OnChestClaim callback) {
    const UserTreasurehunt& hunt = Player().userTreasureHunt;
    const int64_t eventSeq = hunt.eventSeq;
    // No chest is rolled unless the record says "N", so a gift already claimed ends as Refused
    // below.
    const std::optional<ChestGoods> chest =
        hunt.rewardCompleted == "N" ? KeepPendingChest(ContentType::ZublinaGift, eventSeq) : std::nullopt;
    if (!chest) {
        CallIfSet(callback, ClaimOutcome::Refused, ChestGoods());
        return;
    }
    // The record needs no mark here, because TreasurehuntReward sets it to "Y" before it calls
    // back.
    const auto onAnswer = [callback, eventSeq, goods = *chest] {
        PayPendingGrant(ContentType::ZublinaGift, eventSeq);
        CallIfSet(callback, ClaimOutcome::Claimed, goods);
    };
    const auto onFailure = [callback, eventSeq](ErrorType code) {
        ForgetUnlessUnanswered(ContentType::ZublinaGift, eventSeq, code);
        // TreasurehuntReward gives this code itself when the hunt is closed or short of wins.
        // Being offline gives REACHABILITY instead, which ends as Failed and keeps the chest for
        // the next try.
        const bool isRefused = code == ErrorType::REWARD_ACQUISITION_IS_IMPOSSIBLE;
        CallIfSet(callback, isRefused ? ClaimOutcome::Refused : ClaimOutcome::Failed, ChestGoods());
    };
    FrizoEventManager::Instance()->TreasurehuntReward(Player().StageInfo.nLastStageID, onAnswer, onFailure);
}

}  // namespace frizo
