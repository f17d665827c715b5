#include "game/player/shop/hearts/heart_storage.h"

#include "game/foundation/basics/singleton.h"

namespace frizo {

REGISTER_COMPONENT(FrizoUIHeartStorage);

Handle<FrizoUIHeartStorage> FrizoUIHeartStorage::Instance() {
    return SceneInstance<FrizoUIHeartStorage>();
}

void FrizoUIHeartStorage::LoadHeartStorage() {
    NotBuiltYet("FrizoUIHeartStorage::LoadHeartStorage");
}

}  // namespace frizo
