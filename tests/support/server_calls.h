#pragma once

#include "app/in_process_server.h"
#include "engine/net/web.h"
#include "game/server/network_manager.h"
#include "support/engine_test.h"

// What every test against the local server needs, whichever part of the game it runs.
namespace frizo {

// Logs the requests, and has each answer arrive in the frame after its request.
inline LocalServer& StartTestServer() {
    LocalServer& server = InProcessServer::Start();
    server.LogRequests();
    Web::SetWaitForAnswers(true);
    return server;
}

inline void RunCall(Runtime& runtime, Routine call) {
    const Handle<FrizoNetworkManager> network = FrizoNetworkManager::Instance();
    const RoutineId id = network->StartRoutine(std::move(call));
    EXPECT_TRUE(runtime.StepUntil([&] { return !network || !network->IsRoutineRunning(id); }, 5));
}

// Sends a whole request, and gives the wrapper of its answer.
template <class T, class Request>
FrizoResponse<T> SendRequest(Runtime& runtime, FrizoAPI api, const Request& request) {
    std::optional<FrizoResponse<T>> response;
    RunCall(runtime,
            Network().SendToServer<T>(api, request, [&](const auto& answer, const auto&) { response = answer; }));
    return response.value();
}

inline LoginResponseData SignInAs(Runtime& runtime, const std::string& identity,
                                  const std::string& appScopedUserId = "") {
    const LoginRequest request{{identity, "guest", "proof", appScopedUserId}};
    const LoginResponseData answer = SendRequest<LoginResponseData>(runtime, FrizoAPI::AuthLogin, request).data.value();
    Network().userSeq = answer.userSeq;
    Network().accessToken = answer.accessToken;
    return answer;
}

// Strikes the next request of that kind.
inline void Fail(ServerFault::Kind kind, FrizoAPI api, std::string body = {}, int number = 0) {
    InProcessServer::Find()->Fail({kind, std::string(GetStringValue(api)), number, std::move(body)});
}

inline std::vector<std::string> BodiesSentTo(FrizoAPI api) {
    std::vector<std::string> bodies;
    for (const LocalServer::LoggedRequest& request : InProcessServer::Find()->Requests()) {
        if (request.path == GetStringValue(api)) {
            bodies.push_back(request.body);
        }
    }
    return bodies;
}

}  // namespace frizo
