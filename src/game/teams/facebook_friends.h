#pragma once

#include "game/foundation/prelude.h"
#include "game/server/records/level_records.h"

namespace frizo {

// The three best scores among the player's friends on one level.
class FrizoUIFacebookFriends : public Component {
  public:
    void Initialize(UserLevelRankingResponse answer);
};

}  // namespace frizo
