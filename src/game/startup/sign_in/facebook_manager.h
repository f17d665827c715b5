#pragma once

#include "game/foundation/basics/singleton.h"

namespace frizo {

// The player's identity and friends at the social network.
class FrizoFacebookManager : public SingletonMono<FrizoFacebookManager> {
  public:
    // Every friend's app-scoped id, then the player's own.
    std::vector<std::string> ALLIDs() const;
};

}  // namespace frizo
