#pragma once

#include "game/player/quick_start.h"
#include "game/player/user_info_manager.h"
#include "game/server/connection_state.h"
#include "support/server_calls.h"

namespace frizo {

// The managers of the run and a new player who is signed in to the local server, with no scene loaded.
class OnlineGameTest : public EngineTest {
  protected:
    OnlineGameTest() {
        StartWithoutTitle();
        FrizoConnectionState::SetAirplaneMode(false);
        SignInAs(runtime, "someone");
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
        Fail(ServerFault::Kind::Body, api, ToJson(reply));
    }

    void Refuse(FrizoAPI api, ErrorType code = ErrorType::INTERNAL_SERVER_ERROR) {
        Fail(ServerFault::Kind::ResultCode, api, {}, static_cast<int>(code));
    }

    // Settles, and gives the `param` of each such request so far, as JSON.
    std::vector<std::string> Sent(FrizoAPI api) {
        Settle();
        std::vector<std::string> parameters;
        for (const std::string& body : BodiesSentTo(api)) {
            parameters.push_back(FromJson<SessionRequest<RawJson>>(body).value().param.text);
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

    LocalServer& server = StartTestServer();
};

}  // namespace frizo
