#include "game/player/user_info_manager.h"

#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"

namespace frizo {

REGISTER_COMPONENT(FrizoUserInfoManager);

engine::Handle<FrizoUserInfoManager> FrizoUserInfoManager::Instance() {
    if (!instance) {
        instance = engine::Scenes::FindComponent<FrizoUserInfoManager>();
    }
    return instance;
}

}  // namespace frizo
