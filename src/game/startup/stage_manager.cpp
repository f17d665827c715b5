/*
 * Silences the out-game sound before a stage and opens the lobby, boss or ready screen by passing
 * a screen type to the app controller or the UI manager. It loads nothing itself.
 */
#include "game/startup/stage_manager.h"

#include "game/foundation/sound/sound_manager.h"
#include "game/screens/ui_manager.h"
#include "game/startup/app_controller.h"

namespace frizo {

COMPONENT(FrizoStageManager) {}

void FrizoStageManager::StartCurrentStage(const std::function<void()>& compleat) {
    FrizoSoundManager::instance->StopBgm();
    FrizoSoundManager::instance->StopFXAll();
    // The hand-off runs after both stops, so a sound that it starts is not cut off.
    if (compleat) {
        compleat();
    }
}

void FrizoStageManager::OpenMainMenuUI() {
    FrizoAppController::Instance()->LoadAndOpenMainUI(eOutGameMainUIType_LOBBY);
}

void FrizoStageManager::OpenBossMenuUI() {
    FrizoAppController::Instance()->LoadAndOpenMainUI(eOutGameMainUIType_EvilSpider);
}

void FrizoStageManager::OpenLobbyUI() {
    FrizoSoundManager::instance->StopBgm();
    OpenMainMenuUI();
}

void FrizoStageManager::OpenStageReadyFromCurrent() {
    FrizoOutGameUIManager::Instance()->OpenSubUI(eOutGameSubUIType_Ready);
}

}  // namespace frizo
