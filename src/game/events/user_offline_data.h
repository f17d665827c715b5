#pragma once

#include <cstdint>
#include <string>

#include "game/server/records/event_records.h"

namespace frizo {

// The last league win made without network.
struct OfflineChampionsLeague {
    int64_t eventSeq = 0;
    int userTrophy = 0;
    int userStage = 0;
    bool isChanged = false;  // Not sent yet.
    JSON_FIELDS(eventSeq, userTrophy, userStage, isChanged)

    ChampionsLeagueUpdateParameter GetSyncParameter() const { return {eventSeq, userStage, userTrophy}; }
    // Forgets the win that was sent, unless a later one has replaced it meanwhile.
    void Complete(const ChampionsLeagueUpdateParameter& sent);
};

// The stars won without network in one run of an event.
struct OfflineStars {
    int64_t eventSeq = 0;
    int amount = 0;
    bool isChanged = false;  // Not sent yet.
    JSON_FIELDS(eventSeq, amount, isChanged)

    // Adds stars; those of another run are dropped first.
    void Set(int64_t seq, int get);
    StarUpdateParameter GetSyncParameter() const { return {eventSeq, amount}; }
    // Forgets the stars that were sent, and keeps any won meanwhile.
    void Complete(const StarUpdateParameter& sent);
};

using OfflineStarRace = OfflineStars;
using OfflineTeamRace = OfflineStars;
using OfflineTeamChest = OfflineStars;

// Event progress that waits for the network. It is stored under the player data's sync version, so it must be saved
// again whenever that changes; FrizoEventManager::ReplayOfflineProgress sends and empties it.
struct UserOfflineData {
    OfflineChampionsLeague userOfflineChampionsLeague;
    OfflineStarRace userOfflineStarRace;
    OfflineTeamRace userOfflineTeamRace;
    OfflineTeamChest userOfflineTeamChest;
    bool isChanged = false;  // Some part is.
    int64_t storedSyncKey = 0;
    JSON_FIELDS(JSON_KEY("UserOfflineChampionsLeague", userOfflineChampionsLeague),
                JSON_KEY("UserOfflineStarRace", userOfflineStarRace),
                JSON_KEY("UserOfflineTeamRace", userOfflineTeamRace),
                JSON_KEY("UserOfflineTeamChest", userOfflineTeamChest), isChanged)

    // Empty when nothing is stored under that version, and for version 0.
    static UserOfflineData Load(int64_t syncKey);
    // Moves the stored copy to that version, so that no progress is ever stored twice. An empty record leaves none.
    void Save(int64_t syncKey);
    // After a change to a part: brings `isChanged` and the stored copy up to date.
    void Commit();
    std::string ToJson() const;
};

}  // namespace frizo
