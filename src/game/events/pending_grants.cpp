/*
 * Keeps event rewards in the local save from before their claim until they are paid. A reward is
 * stored as JSON under a key made from its event and run, and a separate list names the runs that
 * have one. The claim side writes through `SavePendingGrant` or `KeepPendingChest`; the settling
 * functions compare a fetch with what is kept and go through `PayPendingGrant`, which forgets a
 * record and then pays it. Record and list are changed together, in `Keep` and `Forget`, and have
 * to stay in step for ended runs to be found.
 */
#include "game/events/pending_grants.h"

#include <algorithm>

#include "game/events/contents/contents_manager.h"
#include "game/events/event_manager.h"
#include "game/events/reward_grant.h"
#include "game/events/rewards/free_chests.h"
#include "game/foundation/save/save_local_util.h"
#include "game/server/sync_time_manager.h"

namespace frizo {
namespace {

constexpr const char* kPendingKey = "EVENT_PENDING_GRANT_{0}_{1}";
// The runs that have something waiting, so that a start finds them also once their event has left the schedule.
constexpr const char* kPendingRunsKey = "EVENT_PENDING_GRANT_RUNS";

// The event's name is part of the key, so a changed name would leave the records saved under the
// old one unfound.
std::string KeyOf(ContentType event, int64_t eventSeq) {
    return Format(kPendingKey, EnumName(event), eventSeq);
}

struct PendingRun {
    ContentType event = ContentType::StarRace;
    int64_t eventSeq = 0;
    JSON_FIELDS(event, eventSeq)
    bool operator==(const PendingRun&) const = default;
};

std::vector<PendingRun> PendingRuns() {
    return FrizoSaveLocalUtil::GetList<PendingRun>(kPendingRunsKey);
}

void SavePendingRuns(const std::vector<PendingRun>& runs) {
    FrizoSaveLocalUtil::SaveList(kPendingRunsKey, runs);
}

// A second record for the same run replaces the first, but the run is listed only once.
void Keep(ContentType event, int64_t eventSeq, const std::string& record) {
    FrizoSaveLocalUtil::SaveValue(KeyOf(event, eventSeq), record);
    std::vector<PendingRun> runs = PendingRuns();
    const PendingRun run{event, eventSeq};
    if (std::ranges::find(runs, run) == runs.end()) {
        runs.push_back(run);
        SavePendingRuns(runs);
    }
}

void Forget(ContentType event, int64_t eventSeq) {
    FrizoSaveLocalUtil::DeleteKey(KeyOf(event, eventSeq));
    std::vector<PendingRun> runs = PendingRuns();
    std::erase(runs, PendingRun{event, eventSeq});
    SavePendingRuns(runs);
}

// Decides the format of a record as well: a chest is read back as `PendingChest`, anything else as
// `EventRewardInfo`. A new chest event has to be added here before its record is paid.
bool IsChest(ContentType event) {
    return event == ContentType::ZubkinsParty || event == ContentType::ZublinaGift;
}

// What is kept for a chest: its three goods.
struct PendingChest {
    ChestGoods goods;
    JSON_FIELDS(goods)
};

template <class Record>
std::optional<Record> ReadPending(const std::string& saved) {
    std::optional<Record> record = FromJson<Record>(saved);
    if (!record) {
        LogError("A pending event reward could not be read");
    }
    return record;
}

// False means that the record could not be read and nothing was paid.
bool Pay(ContentType event, const std::string& saved) {
    if (IsChest(event)) {
        const std::optional<PendingChest> chest = ReadPending<PendingChest>(saved);
        if (chest) {
            PayEventChest(chest->goods, event);
        }
        return chest.has_value();
    }
    const std::optional<EventRewardInfo> reward = ReadPending<EventRewardInfo>(saved);
    if (reward) {
        FrizoEventManager::GetRewarded(*reward, event);
    }
    return reward.has_value();
}

// The record must exist and carry "Y" before anything is paid. The result is true only when a
// payment was made now, so a later fetch with the same "Y" finds nothing kept and gives false.
template <class Record>
bool SettleIfClaimed(ContentType event, const std::optional<Record>& record) {
    return record && record->rewardCompleted == "Y" && PayPendingGrant(event, record->eventSeq);
}

template <class Record>
bool Holds(const std::optional<Record>& record, int64_t eventSeq) {
    return record && record->eventSeq == eventSeq;
}

// Whether the server still shows the player's record of that run, by which it is settled. The hunt's record comes
// with a fetch of its own, which settles it while the hunt can still be claimed.
bool ShowsRun(const EventFetchAllResponse& fetch, const PendingRun& run) {
    switch (run.event) {
        case ContentType::ChampionsLeague:
            return Holds(fetch.userChampsLeague, run.eventSeq);
        case ContentType::TeamRace:
            return Holds(fetch.teamTournamentUserData, run.eventSeq);
        case ContentType::ZubkinsParty:
            return Holds(fetch.teamChestUserData, run.eventSeq);
        case ContentType::StarRace:
            return std::ranges::any_of(fetch.userStarTournament,
                                       [&](const UserStarTournament& race) { return race.eventSeq == run.eventSeq; });
        case ContentType::ZublinaGift:
            // The hunt counts as shown up to and including `rewardEndDt`. After that its gift is
            // paid as that of an ended run, even while the fetch still holds the hunt.
            return fetch.mstTreasureHunt && fetch.mstTreasureHunt->eventSeq == run.eventSeq &&
                   ServerSyncTimeManager::NowMs() <= fetch.mstTreasureHunt->rewardEndDt;
        // An event without a case counts as no longer shown, so a record kept for it is paid at
        // the next pass over ended runs.
        default:
            return false;
    }
}

}  // namespace

void SavePendingGrant(ContentType event, int64_t eventSeq, const EventRewardInfo& reward) {
    Keep(event, eventSeq, ToJson(reward));
}

std::optional<ChestGoods> KeepPendingChest(ContentType event, int64_t eventSeq) {
    const std::string key = KeyOf(event, eventSeq);
    // Only a chest that can be read back is reused; otherwise a new one is rolled and replaces
    // what was stored.
    if (const std::optional<PendingChest> kept = FromJson<PendingChest>(FrizoSaveLocalUtil::GetValue(key, ""))) {
        return kept->goods;
    }
    const std::optional<ChestGoods> goods = FrizoContentsManager::RollChest(event);
    if (goods) {
        Keep(event, eventSeq, ToJson(PendingChest{*goods}));
    }
    return goods;
}

bool PayPendingGrant(ContentType event, int64_t eventSeq) {
    const std::string key = KeyOf(event, eventSeq);
    const std::string saved = FrizoSaveLocalUtil::GetValue(key, "");
    if (saved.empty()) {
        return false;
    }
    // The text is read first because this deletes it, and it is deleted before the payment so that
    // an interruption or a second call during `Pay` cannot pay it twice.
    Forget(event, eventSeq);
    return Pay(event, saved);
}

void ForgetPendingGrant(ContentType event, int64_t eventSeq) {
    Forget(event, eventSeq);
}

void SettlePendingGrants(const EventFetchAllResponse& fetch) {
    SettleIfClaimed(ContentType::ChampionsLeague, fetch.userChampsLeague);
    SettleIfClaimed(ContentType::TeamRace, fetch.teamTournamentUserData);
    for (const UserStarTournament& race : fetch.userStarTournament) {
        // Wrapped because the helper takes an optional; the list's entries are always present.
        SettleIfClaimed(ContentType::StarRace, std::optional(race));
    }
    // Of the events settled here only this one is a chest, and its fly-ins play only if it was
    // paid just now.
    if (SettleIfClaimed(ContentType::ZubkinsParty, fetch.teamChestUserData)) {
        PlayLobbyFlyIns();
    }
}

// A run that the server no longer shows is over, and its claim can be neither answered nor made again. Its record was
// written before the claim left, so it is paid from that record, once.
void PayPendingGrantsOfEndedRuns(const EventFetchAllResponse& fetch) {
    bool isChestPaid = false;
    // The loop runs over a copy of the list, so `PayPendingGrant` can remove runs from the saved
    // one meanwhile.
    for (const PendingRun& run : PendingRuns()) {
        if (!ShowsRun(fetch, run) && PayPendingGrant(run.event, run.eventSeq)) {
            LogInfo("The reward of {0} {1} is paid after its run ended", EnumName(run.event), run.eventSeq);
            // Only noted here, so that several chests share one call for their fly-ins after the
            // loop.
            isChestPaid = isChestPaid || IsChest(run.event);
        }
    }
    if (isChestPaid) {
        PlayLobbyFlyIns();
    }
}

void SettlePendingGrants(const UserTreasurehunt& hunt) {
    if (SettleIfClaimed(ContentType::ZublinaGift, std::optional(hunt))) {
        PlayLobbyFlyIns();
    }
}

}  // namespace frizo
