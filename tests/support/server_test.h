#pragma once

#include "game/server/sync_time_manager.h"
#include "support/server_calls.h"

namespace frizo {

// The request layer and the clock, without the rest of the game, against the local server over HTTPS.
class ServerTest : public EngineTest {
  protected:
    void Run(Routine call) { RunCall(runtime, std::move(call)); }

    template <class T, class Request>
    FrizoResponse<T> Send(FrizoAPI api, const Request& request) {
        return SendRequest<T>(runtime, api, request);
    }

    // The same for a parameter of the signed-in player.
    template <class T = EmptyRecord, class Param = EmptyRecord>
    FrizoResponse<T> Call(FrizoAPI api, const Param& param = {}) {
        return Send<T>(api, SessionRequest<Param>{{network->userSeq, network->accessToken}, param});
    }

    LoginResponseData SignIn(const std::string& identity = "someone", const std::string& appScopedUserId = "") {
        return SignInAs(runtime, identity, appScopedUserId);
    }

    LocalServer& server = StartTestServer();
    Node& managers = Spawn("<node name='Managers'><FrizoNetworkManager/><ServerSyncTimeManager/></node>");
    Handle<FrizoNetworkManager> network = FrizoNetworkManager::Instance();
};

}  // namespace frizo
