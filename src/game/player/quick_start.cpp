#include "game/player/quick_start.h"

#include "engine/scene/scenes.h"
#include "game/player/user_info_manager.h"
#include "game/startup/sign_in/platform_adapter.h"

namespace frizo {

void StartWithoutTitle() {
    if (FrizoUserInfoManager::Instance()) {
        return;
    }
    FrizoPlatformAdapter::SetAirplaneMode(true);
    FrizoPlatformAdapter::SetCheckNetworkOff(true);
    Scenes::KeepAcrossLoads(*Instantiate(Templates::Get("managers/app")));

    FrizoUserInfoManager& manager = *FrizoUserInfoManager::Instance();
    manager.InitLocalPlay();
    manager.StartRoutine(manager.TempAssetLoad());
    if (!manager.UserInfo.IsIntroShown()) {
        manager.UserInfo.ShowIntro();
        manager.UserInfo.GoodsInfo.SetDefaultGoods();
        manager.SyncData();
    }
}

}  // namespace frizo
