#include "game/outgame/tutorial/outgame_tutorial_manager.h"

#include "game/foundation/basics/singleton.h"

namespace frizo {

REGISTER_COMPONENT(FrizoOutGameTutorialManager);

Handle<FrizoOutGameTutorialManager> FrizoOutGameTutorialManager::I() {
    return SceneInstance<FrizoOutGameTutorialManager>();
}

void FrizoOutGameTutorialManager::Init(eOutGameTutorialType type) {
    eTutorialType = type;
    NotBuiltYet("FrizoOutGameTutorialManager::Init");
}

void FrizoOutGameTutorialManager::OnFinishTutorial(eOutGameTutorialType /*type*/) {
    NotBuiltYet("FrizoOutGameTutorialManager::OnFinishTutorial");
}

void FrizoOutGameTutorialManager::ShowTutorialFinger(bool /*show*/) {
    NotBuiltYet("FrizoOutGameTutorialManager::ShowTutorialFinger");
}

}  // namespace frizo
