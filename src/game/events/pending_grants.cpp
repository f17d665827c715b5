#include "game/events/pending_grants.h"

#include "game/events/contents/contents_manager.h"
#include "game/events/event_manager.h"
#include "game/events/reward_grant.h"
#include "game/events/rewards/free_chests.h"
#include "game/foundation/save/save_local_util.h"

namespace frizo {
namespace {

constexpr const char* kPendingKey = "EVENT_PENDING_GRANT_{0}_{1}";

std::string KeyOf(ContentType event, int64_t eventSeq) {
    return Format(kPendingKey, EnumName(event), eventSeq);
}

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

template <class Record>
bool SettleIfClaimed(ContentType event, const std::optional<Record>& record) {
    return record && record->rewardCompleted == "Y" && PayPendingGrant(event, record->eventSeq);
}

}  // namespace

void SavePendingGrant(ContentType event, int64_t eventSeq, const EventRewardInfo& reward) {
    FrizoSaveLocalUtil::SaveValue(KeyOf(event, eventSeq), ToJson(reward));
}

std::optional<ChestGoods> KeepPendingChest(ContentType event, int64_t eventSeq) {
    const std::string key = KeyOf(event, eventSeq);
    if (const std::optional<PendingChest> kept = FromJson<PendingChest>(FrizoSaveLocalUtil::GetValue(key, ""))) {
        return kept->goods;
    }
    const std::optional<ChestGoods> goods = FrizoContentsManager::RollChest(event);
    if (goods) {
        FrizoSaveLocalUtil::SaveValue(key, ToJson(PendingChest{*goods}));
    }
    return goods;
}

bool PayPendingGrant(ContentType event, int64_t eventSeq) {
    const std::string key = KeyOf(event, eventSeq);
    const std::string saved = FrizoSaveLocalUtil::GetValue(key, "");
    if (saved.empty()) {
        return false;
    }
    FrizoSaveLocalUtil::DeleteKey(key);
    return Pay(event, saved);
}

void ForgetPendingGrant(ContentType event, int64_t eventSeq) {
    FrizoSaveLocalUtil::DeleteKey(KeyOf(event, eventSeq));
}

void SettlePendingGrants(const EventFetchAllResponse& fetch) {
    SettleIfClaimed(ContentType::ChampionsLeague, fetch.userChampsLeague);
    SettleIfClaimed(ContentType::TeamRace, fetch.teamTournamentUserData);
    for (const UserStarTournament& race : fetch.userStarTournament) {
        SettleIfClaimed(ContentType::StarRace, std::optional(race));
    }
    if (SettleIfClaimed(ContentType::ZubkinsParty, fetch.teamChestUserData)) {
        PlayLobbyFlyIns();
    }
}

void SettlePendingGrants(const UserTreasurehunt& hunt) {
    if (SettleIfClaimed(ContentType::ZublinaGift, std::optional(hunt))) {
        PlayLobbyFlyIns();
    }
}

}  // namespace frizo
