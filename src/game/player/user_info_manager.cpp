#include "game/player/user_info_manager.h"

#include "game/foundation/basics/singleton.h"

namespace frizo {

REGISTER_COMPONENT(FrizoUserInfoManager);

Handle<FrizoUserInfoManager> FrizoUserInfoManager::Instance() {
    return SceneInstance<FrizoUserInfoManager>();
}

}  // namespace frizo
