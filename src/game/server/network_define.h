#pragma once

#include <string>
#include <string_view>

#include "engine/core/service.h"

namespace frizo {

// Where the servers are. As a service it outlives a restart of the app: engine::Use<FrizoNetworkDefine>().
class FrizoNetworkDefine : public engine::Service {
  public:
    static constexpr std::string_view APPID = "zovazevoz";

    // Takes the gateway's `gameServerAddr` for all later requests, unless it is empty or not HTTPS.
    void SetGameServerAddress(std::string_view address);
    // Sets the gateway, whose path is "/gw". Until it has answered, the game API is taken to be "/api" beside it.
    void SetGateway(std::string_view address);

    std::string GAME_URI = "https://game.frizo.invalid/api";
    std::string GATEWAY_URI = "https://gateway.frizo.invalid/gw";
};

}  // namespace frizo
