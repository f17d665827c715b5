#pragma once

#include "app/in_process_server.h"
#include "engine/net/web.h"
#include "game/player/quick_start.h"
#include "game/player/user_info_manager.h"
#include "game/server/network_manager.h"
#include "game/startup/sign_in/platform_adapter.h"
#include "support/engine_test.h"

namespace frizo {

// The managers of the run and a new player who is signed in to the local server, with no scene loaded.
class OnlineGameTest : public EngineTest {
  protected:
    OnlineGameTest() {
        Web::SetWaitForAnswers(true);
        StartWithoutTitle();
        FrizoPlatformAdapter::SetAirplaneMode(false);
        const Handle<FrizoNetworkManager> network = FrizoNetworkManager::Instance();
        const auto keepSession = [network](const FrizoResponse<LoginResponseData>& answer, const auto&) {
            network->userSeq = answer.data.value().userSeq;
            network->accessToken = answer.data.value().accessToken;
        };
        network->StartRoutine(network->SendToServer<LoginResponseData>(
            FrizoAPI::AuthLogin, LoginRequest{{"someone", "guest", "proof", ""}}, keepSession));
        Settle();
        server.LogRequests();
    }

    // Long enough for a chain of requests.
    void Settle() {
        runtime.StepUntil([] { return false; }, 1);
    }

    // Has the server answer the next such request with that record.
    template <class Record>
    void Answer(FrizoAPI api, const Record& record) {
        const FrizoResponse<Record> reply{.code = ErrorType::SUCCESS, .data = record};
        server.Fail({.kind = ServerFault::Kind::Body, .path = PathOf(api), .body = ToJson(reply)});
    }

    void Refuse(FrizoAPI api, ErrorType code = ErrorType::INTERNAL_SERVER_ERROR) {
        server.Fail({.kind = ServerFault::Kind::ResultCode, .path = PathOf(api), .number = static_cast<int>(code)});
    }

    // Settles, and gives the `param` of each such request so far, as JSON.
    std::vector<std::string> Sent(FrizoAPI api) {
        Settle();
        std::vector<std::string> parameters;
        for (const LocalServer::LoggedRequest& request : server.Requests()) {
            if (request.path == PathOf(api)) {
                parameters.push_back(FromJson<SessionRequest<RawJson>>(request.body).value().param.text);
            }
        }
        return parameters;
    }

    // The same, as records.
    template <class Param>
    std::vector<Param> Sent(FrizoAPI api) {
        std::vector<Param> parameters;
        for (const std::string& text : Sent(api)) {
            parameters.push_back(FromJson<Param>(text).value());
        }
        return parameters;
    }

    LocalServer& server = InProcessServer::Start();

  private:
    static std::string PathOf(FrizoAPI api) { return std::string(GetStringValue(api)); }
};

}  // namespace frizo
