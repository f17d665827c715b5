/*
 * Clears away the finished run and only then loads the start scene, so that its new managers do
 * not meet the old ones, their requests or their asset bundles.
 */
#include "game/startup/app_restart.h"

#include "engine/net/web.h"
#include "engine/scene/scenes.h"
#include "game/foundation/components/small_components.h"
#include "game/foundation/resources/asset_bundle_manager.h"
#include "game/startup/scene_names.h"

namespace frizo {

COMPONENT(FrizoAppRestart) {}

void FrizoAppRestart::Awake() {
    if (const auto persistent = Scenes::FindComponent<DontDestroyOnLoadObject>()) {
        persistent->GetNode().Destroy();
    }
    Web::DropAll();
    FrizoAssetBundleManager::AssetBundleUnloadTrue();
    Scenes::Load(kStartScene);
}

}  // namespace frizo
