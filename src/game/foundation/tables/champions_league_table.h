#pragma once

#include <vector>

#include "game/foundation/tables/table_manager.h"

namespace frizo {

struct ChampionsLeagueTableData {
    int version = 0;
    int lastStageID = 0;    // The league opens to a player who has cleared this stage.
    std::vector<int> pool;  // The stages that it draws from.

    ChampionsLeagueTableData Clone() const { return *this; }

    JSON_FIELDS(version, lastStageID, pool)
};

// The stages of the champions league, which is played after the last episode.
class ChampionsLeagueTable : public FrizoTableObject {
  public:
    static constexpr auto kFile = "champions_league.json";

    ChampionsLeagueTableData championsLeagueTableData;

    JSON_FIELDS(championsLeagueTableData)
};

}  // namespace frizo
