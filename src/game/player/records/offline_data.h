#pragma once

#include "engine/data/json.h"

namespace frizo {

struct ChampionsLeagueUpdateParameter;
struct StarUpdateParameter;

// The league standing after the last stage won offline.
struct OfflineChampionsLeague {
    int64_t eventSeq = 0;
    int userTrophy = 0;
    int userStage = 0;
    bool isChanged = false;
    JSON_FIELDS(eventSeq, userTrophy, userStage, isChanged)

    OfflineChampionsLeague() = default;
    OfflineChampionsLeague(int64_t seq, int trophy, int stage)
        : eventSeq(seq), userTrophy(trophy), userStage(stage), isChanged(true) {}

    ChampionsLeagueUpdateParameter GetSyncParameter() const;
    // Forgets what the server has dealt with, but not what was won while the request was under way.
    void Complete(const ChampionsLeagueUpdateParameter& sent);
};

// The stars won offline in one run of an event.
struct OfflineStars {
    int64_t eventSeq = 0;
    int amount = 0;
    bool isChanged = false;
    JSON_FIELDS(eventSeq, amount, isChanged)

    // Adds the stars; those of another run are dropped.
    void Set(int64_t seq, int get);
    StarUpdateParameter GetSyncParameter() const;
    void Complete(const StarUpdateParameter& sent);
};

using OfflineStarRace = OfflineStars;
using OfflineTeamRace = OfflineStars;
using OfflineTeamChest = OfflineStars;

// Event progress that the server has yet to hear of. Change a part in place: FrizoUserInfoManager saves the record with
// the next SyncData, and resends it once the server answers again.
struct UserOfflineData {
    OfflineChampionsLeague UserOfflineChampionsLeague;
    OfflineStarRace UserOfflineStarRace;
    OfflineTeamRace UserOfflineTeamRace;
    OfflineTeamChest UserOfflineTeamChest;
    JSON_FIELDS(UserOfflineChampionsLeague, UserOfflineStarRace, UserOfflineTeamRace, UserOfflineTeamChest)

    bool isChanged() const;
    std::string ToJson() const;

    // The record is kept under the sync version of the player's. Version 0 holds nothing.
    void Save(int64_t syncKey) const;
    static UserOfflineData Load(int64_t syncKey);
    static void Erase(int64_t syncKey);
};

}  // namespace frizo
