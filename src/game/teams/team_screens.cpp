/*
 * Registers the team tab, the leaderboard and the team info popup as components. The one method
 * that each has here only reports its own name through NotBuiltYet and leaves its arguments
 * unused.
 */
#include "game/teams/team_screens.h"

namespace frizo {

REGISTER_COMPONENT(FrizoUITeam);
REGISTER_COMPONENT(FrizoUILeaderboard);
REGISTER_COMPONENT(FrizoUITeamInfoPopUp);

void FrizoUITeam::Initialize(int /*tab*/) {
    NotBuiltYet("FrizoUITeam::Initialize");
}

void FrizoUILeaderboard::OnOpened(UIOption /*option*/) {
    NotBuiltYet("FrizoUILeaderboard::OnOpened");
}

void FrizoUITeamInfoPopUp::Initialize(int64_t /*teamSeq*/, const TeamInfoResponse& /*info*/,
                                      const TeamMembersResponse& /*members*/, eOutGamePopUpUIType /*openedFrom*/,
                                      std::function<void()> /*onClosed*/) {
    NotBuiltYet("FrizoUITeamInfoPopUp::Initialize");
}

}  // namespace frizo
