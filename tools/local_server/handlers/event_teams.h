#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/server/records/event_records.h"
#include "local_server/call.h"

namespace frizo::local_server {

struct TeamMemberInfo {
    int64_t userSeq = 0;
    std::string nickname;
    int userLv = 0;
    std::string grade;
    std::string allowJoin;
};

// The player's team as the team events need it: none until the player has joined one.
struct PlayerTeam {
    TeamSummary summary;
    std::vector<TeamMemberInfo> members;  // Only those whose joining was allowed.
};

std::optional<PlayerTeam> TeamOf(const Call& call);

// What the fetch of all events says of the team race and the team chest.
void AddTeamEvents(const Call& call, EventFetchAllResponse& answer);

// Whether the player's team has filled the running chest, which the player may still claim.
bool IsTeamChestDue(const Call& call);

}  // namespace frizo::local_server
