#pragma once

#include "game/foundation/prelude.h"
#include "game/player/user_info.h"

namespace frizo {

// Owns the player's record, in the persistent scene.
class FrizoUserInfoManager : public Component {
  public:
    // Empty when no loaded scene has one.
    static Handle<FrizoUserInfoManager> Instance();

    FrizoUserInfo UserInfo;
};

}  // namespace frizo
