#pragma once

#include "engine/scene/component.h"
#include "game/player/user_info.h"

namespace frizo {

// Owns the player's record, in the persistent scene.
class FrizoUserInfoManager : public engine::Component {
  public:
    // Empty when no loaded scene has one.
    static engine::Handle<FrizoUserInfoManager> Instance();

    FrizoUserInfo UserInfo;

  private:
    static inline engine::Handle<FrizoUserInfoManager> instance;
};

}  // namespace frizo
