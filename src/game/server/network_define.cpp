/*
 * Sets the servers' addresses: SetGateway derives both from one, and SetGameServerAddress replaces
 * the game's alone.
 */
#include "game/server/network_define.h"

#include "engine/core/log.h"

namespace frizo {

void FrizoNetworkDefine::SetGameServerAddress(std::string_view address) {
    if (address.starts_with("https://")) {
        GAME_URI = address;
    } else if (!address.empty()) {
        engine::LogError("The game server's address is not HTTPS: {}", address);
    }
}

void FrizoNetworkDefine::SetGateway(std::string_view address) {
    constexpr std::string_view kGatewayPath = "/gw";
    // Slashes go first, or "host/gw/" would not match the path. It becomes "host", and from that
    // "host/gw" and "host/api".
    while (address.ends_with('/')) {
        address.remove_suffix(1);
    }
    if (address.ends_with(kGatewayPath)) {
        address.remove_suffix(kGatewayPath.size());
    }
    GATEWAY_URI = fmt::format("{}{}", address, kGatewayPath);
    GAME_URI = fmt::format("{}/api", address);
}

}  // namespace frizo
