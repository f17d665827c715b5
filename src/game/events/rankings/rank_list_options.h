#pragma once

#include "game/screens/bases/screen_base.h"
#include "game/server/records/event_records.h"

namespace frizo {

// What the ranking popups are opened with: the server's result answer.
struct FrizoUIChampionsLeagueListOption : FrizoOutGameUIOptionBase {
    int userRank = 0;
    std::vector<ChampionsLeagueRankList> rankList;
};

struct FrizoUIStarRaceListOption : FrizoOutGameUIOptionBase {
    int userRank = 0;
    std::vector<StarRaceRankList> rankList;
};

struct FrizoUITeamRaceListOption : FrizoOutGameUIOptionBase {
    int teamRank = 0;
    std::vector<TeamRaceRankList> rankList;
    std::vector<TeamMemberRankList> teamMemberRankList;
};

}  // namespace frizo
