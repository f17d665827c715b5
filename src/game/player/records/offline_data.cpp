/*
 * Collects event progress until the server has confirmed it. GetSyncParameter takes a snapshot to
 * send, and Complete must get that same snapshot back, so that it can tell what was sent from what
 * was won since. The whole record is stored as JSON under a key made from the sync key.
 */
#include "game/player/records/offline_data.h"

#include "game/foundation/save/save_local_util.h"
#include "game/server/records/event_records.h"

namespace frizo {
namespace {

// The saved form also says whether any part has changed.
struct SavedOfflineData : UserOfflineData {
    bool anyChanged = false;
    JSON_FIELDS(JSON_BASE(UserOfflineData), JSON_KEY("isChanged", anyChanged))
};

std::string KeyOf(int64_t syncKey) {
    return "UserOfflineData" + std::to_string(syncKey);
}

}  // namespace

ChampionsLeagueUpdateParameter OfflineChampionsLeague::GetSyncParameter() const {
    return {eventSeq, userStage, userTrophy};
}

void OfflineChampionsLeague::Complete(const ChampionsLeagueUpdateParameter& sent) {
    // A trophy count that has moved on since the request means a newer standing, which stays to be
    // sent.
    if (eventSeq == sent.eventSeq && userTrophy == sent.userTrophy) {
        *this = {};
    }
}

void OfflineStars::Set(int64_t seq, int get) {
    // With 5 stars held for run 7, 3 more for run 7 make 8, while 3 for run 8 leave just 3.
    amount = (seq == eventSeq ? amount : 0) + get;
    eventSeq = seq;
    isChanged = true;
}

StarUpdateParameter OfflineStars::GetSyncParameter() const {
    return {eventSeq, amount};
}

void OfflineStars::Complete(const StarUpdateParameter& sent) {
    if (eventSeq != sent.eventSeq) {
        return;
    }
    // If 5 were sent and 3 won meanwhile, 8 - 5 leaves 3 and isChanged stays set. At 0 the reset
    // clears the flag too.
    amount -= sent.amount;
    if (amount <= 0) {
        *this = {};
    }
}

bool UserOfflineData::isChanged() const {
    return UserOfflineChampionsLeague.isChanged || UserOfflineStarRace.isChanged || UserOfflineTeamRace.isChanged ||
           UserOfflineTeamChest.isChanged;
}

std::string UserOfflineData::ToJson() const {
    return engine::ToJson(SavedOfflineData{*this, isChanged()});
}

void UserOfflineData::Save(int64_t syncKey) const {
    FrizoSaveLocalUtil::SaveValue(KeyOf(syncKey), ToJson());
}

UserOfflineData UserOfflineData::Load(int64_t syncKey) {
    // Key 0 never reaches the store. Text that does not parse gives an unchanged default record.
    const std::string saved = syncKey == 0 ? "" : FrizoSaveLocalUtil::GetValue(KeyOf(syncKey), "");
    return engine::FromJson<UserOfflineData>(saved).value_or(UserOfflineData());
}

void UserOfflineData::Erase(int64_t syncKey) {
    FrizoSaveLocalUtil::DeleteKey(KeyOf(syncKey));
}

}  // namespace frizo
