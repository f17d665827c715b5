#include "game/startup/app_controller.h"

#include "engine/scene/scenes.h"

namespace frizo {

COMPONENT(FrizoAppController) {}

void FrizoAppController::AppRestart() {
    Scenes::Load("FrizoAppReStart");
}

}  // namespace frizo
