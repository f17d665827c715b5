// The network manager's link to the sign-in: the schema of its `platformAdapter` field, which needs the whole sign-in,
// and the calls that hand over to it. They stand here with the sign-in, above the request layer.
#include "game/server/network_manager.h"
#include "game/startup/sign_in/platform_adapter.h"

namespace frizo {

COMPONENT(FrizoNetworkManager) {
    FIELDS(platformAdapter);
}

void FrizoNetworkManager::LinkWithPlatform(eLoginPlatform platform, LoginCallback callback) {
    platformAdapter->LinkWithPlatform(platform, std::move(callback), false);
}

void FrizoNetworkManager::LoginAppStart(LoginCallback callback) {
    platformAdapter->LogInAppStart(std::move(callback));
}

void FrizoNetworkManager::Login(eLoginPlatform platform, LoginCallback callback) {
    platformAdapter->LogIn(platform, std::move(callback), false);
}

void FrizoNetworkManager::LogOut(LoginCallback callback) {
    platformAdapter->LogOut(false, std::move(callback));
}

}  // namespace frizo
