#include "game/events/pending_grants.h"

#include "game/events/event_manager.h"
#include "game/foundation/save/save_local_util.h"

namespace frizo {
namespace {

constexpr const char* kPendingKey = "EVENT_PENDING_GRANT_{0}_{1}";

std::string KeyOf(ContentType event, int64_t eventSeq) {
    return Format(kPendingKey, EnumName(event), eventSeq);
}

template <class Record>
void SettleIfClaimed(ContentType event, const std::optional<Record>& record) {
    if (record && record->rewardCompleted == "Y") {
        PayPendingGrant(event, record->eventSeq);
    }
}

}  // namespace

void SavePendingGrant(ContentType event, int64_t eventSeq, const EventRewardInfo& reward) {
    FrizoSaveLocalUtil::SaveValue(KeyOf(event, eventSeq), ToJson(reward));
}

bool PayPendingGrant(ContentType event, int64_t eventSeq) {
    const std::string key = KeyOf(event, eventSeq);
    const std::string saved = FrizoSaveLocalUtil::GetValue(key, "");
    if (saved.empty()) {
        return false;
    }
    FrizoSaveLocalUtil::DeleteKey(key);
    const std::optional<EventRewardInfo> reward = FromJson<EventRewardInfo>(saved);
    if (!reward) {
        LogError("A pending event reward could not be read");
        return false;
    }
    FrizoEventManager::GetRewarded(*reward, event);
    return true;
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
}

}  // namespace frizo
