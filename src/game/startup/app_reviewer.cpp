#include "game/startup/app_reviewer.h"

#include "game/server/network_manager.h"
#include "game/startup/loading_manager.h"
#include "platform/device/device.h"

namespace frizo {

REGISTER_COMPONENT(CrossPlatformAppReviewer);

// An answer without data (an error, or no connection) has no link, and then nothing opens. The link comes from outside,
// so it goes through the loading manager's check, which opens secure pages and store links only.
void CrossPlatformAppReviewer::OpenAppReview() {
    const Handle<FrizoNetworkManager> network = FrizoNetworkManager::Instance();
    if (!network) {
        return;
    }
    network->CheckGateway(Use<platform::Device>().UniqueId(), [](const std::optional<GatewayResponse>& answer) {
        if (!answer || answer->marketUrl.empty()) {
            LogWarning("The store's link is not to be had now");
            return;
        }
        FrizoLoadingManager::OpenURL(answer->marketUrl);
    });
}

}  // namespace frizo
