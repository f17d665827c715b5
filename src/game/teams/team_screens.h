#pragma once

#include <functional>

#include "game/outgame/screens/screen_base.h"
#include "game/server/records/team_records.h"

namespace frizo {

// The lobby's team tab.
class FrizoUITeam : public FrizoOutGameMainUIBase {
  public:
    void Initialize(int tab);
};

// The lobby's leaderboard tab.
class FrizoUILeaderboard : public FrizoOutGameMainUIBase {
  public:
    void OnOpened(UIOption option) override;
};

// Shows a team and its members.
class FrizoUITeamInfoPopUp : public FrizoOutGamePopUpUIBase {
  public:
    void Initialize(int64_t teamSeq, const TeamInfoResponse& info, const TeamMembersResponse& members,
                    eOutGamePopUpUIType openedFrom, std::function<void()> onClosed);
};

}  // namespace frizo
