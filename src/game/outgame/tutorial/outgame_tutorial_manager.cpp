/*
 * Finds the tutorial manager of the scene, and on Init remembers which lesson was started.
 */
#include "game/outgame/tutorial/outgame_tutorial_manager.h"

#include "game/foundation/basics/singleton.h"
#include "game/player/user_info_manager.h"

namespace frizo {

REGISTER_COMPONENT(FrizoOutGameTutorialManager);

Handle<FrizoOutGameTutorialManager> FrizoOutGameTutorialManager::I() {
    return SceneInstance<FrizoOutGameTutorialManager>();
}

void FrizoOutGameTutorialManager::Init(eOutGameTutorialType type) {
    eTutorialType = type;
    // The type is tested first, so other lessons add nothing. A free-booster lesson adds one
    // firework on every Init, and the data is synced only if it was added.
    if (type == eOutGameTutorialType_FREEBOOST &&
        Player().GoodsInfo.AddUserGoods(eGoodsType_BOOSTER_FIREWORK, 1, "Tutorial")) {
        FrizoUserInfoManager::Instance()->SyncData();
    }
    NotBuiltYet("FrizoOutGameTutorialManager::Init");
}

void FrizoOutGameTutorialManager::OnFinishTutorial(eOutGameTutorialType /*type*/) {
    NotBuiltYet("FrizoOutGameTutorialManager::OnFinishTutorial");
}

void FrizoOutGameTutorialManager::ShowTutorialFinger(bool /*show*/) {
    NotBuiltYet("FrizoOutGameTutorialManager::ShowTutorialFinger");
}

}  // namespace frizo
