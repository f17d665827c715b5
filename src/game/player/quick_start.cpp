/*
 * Brings the game up offline from a single managers template and can take that down again. The
 * node is kept in a service, which is how the end knows whether there is such a start to undo.
 */
#include "game/player/quick_start.h"

#include "engine/scene/scenes.h"
#include "game/analytics/firebase_manager.h"
#include "game/player/shop/iap_manager.h"
#include "game/player/user_info_manager.h"
#include "game/server/connection_state.h"

namespace frizo {
namespace {

struct QuickStart : Service {
    Handle<Node> managers;
};

void SetOffline(bool offline) {
    FrizoConnectionState::SetAirplaneMode(offline);
    FrizoConnectionState::SetCheckNetworkOff(offline);
}

Routine OpenStore(Handle<FrizoIAPManager> purchases) {
    purchases->Initialize({});
    // The waiting restored products are consumed only once the store reports itself initialized.
    co_await Until([purchases] { return purchases->Initialized; });
    co_await purchases->ConsumeWaitingListForRestoreProducts();
}

}  // namespace

void StartWithoutTitle() {
    if (FrizoUserInfoManager::Instance()) {
        return;
    }
    // Set before the managers are made, so that they find the game offline from the start.
    SetOffline(true);
    Use<QuickStart>().managers = Instantiate(Templates::Get("managers/app"));
    FrizoFirebaseManager::Instance()->CheckFirebaseVersion();

    FrizoUserInfoManager& manager = *FrizoUserInfoManager::Instance();
    manager.InitLocalPlay();
    manager.StartRoutine(manager.TempAssetLoad());
    manager.WelcomeNewPlayer();
    manager.StartRoutine(OpenStore(FrizoIAPManager::Instance()));
}

void EndStartWithoutTitle() {
    // Empty if the game was started the usual way, and then the connection switches are left
    // alone.
    if (const Handle<Node> managers = Use<QuickStart>().managers) {
        managers->Destroy();
        SetOffline(false);
    }
}

}  // namespace frizo
