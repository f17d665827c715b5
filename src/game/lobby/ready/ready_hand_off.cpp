/*
 * Blocks the input, then starts a fade whose callback clears the textures before it shows a
 * loading picture; the callback holds its own copy of `boss`, so it does not depend on this call's
 * lifetime.
 */
#include "game/lobby/ready/ready_hand_off.h"

#include "game/foundation/resources/resource_manager.h"
#include "game/screens/ui_manager.h"
#include "game/startup/loading_manager.h"

namespace frizo {

void HandOffToStage(bool boss) {
    const Handle<FrizoOutGameUIManager> ui = FrizoOutGameUIManager::Instance();
    ui->SetInputBlocker(true, false, "HandOff");
    ui->FadeReloadAssetBundle([boss] {
        FrizoResourceManager::Instance()->ClearAllTexture();
        if (boss) {
            FrizoLoadingManager::Instance()->ShowPreBossLoading();
        } else {
            FrizoLoadingManager::Instance()->ShowPreLoading();
        }
    });
}

}  // namespace frizo
