#pragma once

#include "app/in_process_server.h"
#include "engine/net/web.h"
#include "game/server/network_manager.h"
#include "game/server/sync_time_manager.h"
#include "support/engine_test.h"

namespace frizo {

// The request layer and the clock, without the rest of the game, against the local server over HTTPS.
class ServerTest : public EngineTest {
  protected:
    ServerTest() {
        Web::SetWaitForAnswers(true);
        server.LogRequests();
    }

    // Runs a call to its end.
    void Run(Routine call) {
        const RoutineId id = network->StartRoutine(std::move(call));
        EXPECT_TRUE(runtime.StepUntil([&] { return !network || !network->IsRoutineRunning(id); }, 5));
    }

    // Sends a whole request, and gives the wrapper of its answer.
    template <class T, class Request>
    FrizoResponse<T> Send(FrizoAPI api, const Request& request) {
        std::optional<FrizoResponse<T>> response;
        Run(network->SendToServer<T>(api, request, [&](const auto& answer, const auto&) { response = answer; }));
        return response.value();
    }

    // The same for a parameter of the signed-in player.
    template <class T = EmptyRecord, class Param = EmptyRecord>
    FrizoResponse<T> Call(FrizoAPI api, const Param& param = {}) {
        return Send<T>(api, SessionRequest<Param>{{network->userSeq, network->accessToken}, param});
    }

    LoginResponseData SignIn(const std::string& identity = "someone", const std::string& appScopedUserId = "") {
        const LoginRequest request{{identity, "guest", "proof", appScopedUserId}};
        const LoginResponseData answer = Send<LoginResponseData>(FrizoAPI::AuthLogin, request).data.value();
        network->userSeq = answer.userSeq;
        network->accessToken = answer.accessToken;
        return answer;
    }

    LocalServer& server = InProcessServer::Start();
    Node& managers = Spawn("<node name='Managers'><FrizoNetworkManager/><ServerSyncTimeManager/></node>");
    Handle<FrizoNetworkManager> network = FrizoNetworkManager::Instance();
};

}  // namespace frizo
