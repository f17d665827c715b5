/*
 * Sends requests to the servers and brings their outcome back to a handler. CallInSession adds the
 * session to the body, Send starts Exchange on the manager and waits for it, and HandleReply sorts
 * what came back. The handler is not called when a restart is pending or when the reply's code
 * asks for one.
 */
#include "game/server/network_manager.h"

#include "engine/net/web.h"
#include "game/foundation/save/cryp_player_prefs.h"
#include "game/server/connection_state.h"
#include "game/server/web_request_builder.h"
#include "platform/device/device.h"

namespace frizo {
namespace {

// A service, so that the listeners go with the run.
struct RestartEvents : Service {
    Event<> asked;
};

constexpr float kTimeoutSeconds = 60;
constexpr float kWebErrorDelaySeconds = 0.5f;

constexpr std::pair<long, std::string_view> kWebErrors[] = {
    {400, "Bad Request"}, {401, "Unauthorized"}, {403, "Forbidden"}, {404, "Not Found"}, {500, "Internal Server Error"},
};

// The session is of no more use, and only a new sign-in helps.
bool RestartsApp(ErrorType code) {
    using enum ErrorType;
    return code == DATABASE_ERROR || code == UNKNOWN_USER || code == INVALID_ACCESS_TOKEN ||
           code == ACCESS_TOKEN_CHANGED || code == ACCESS_TOKEN_EXPIRED;
}

WebRequest BuildRequest(FrizoAPI api, std::string body) {
    const auto create = api == FrizoAPI::Gateway ? WebRequestBuilder::CreateGatewayPost : WebRequestBuilder::CreatePost;
    WebRequest request = create(GetStringValue(api), std::move(body));
    request.timeoutSeconds = kTimeoutSeconds;
    return request;
}

}  // namespace

Routine FrizoNetworkManager::CallInSession(Handle<FrizoNetworkManager> self, FrizoAPI api, std::optional<RawJson> param,
                                           ReplyHandler handler) {
    // The network has come back to a player who has never signed in. The server's refusal would restart the app.
    if (!self->HasAccount()) {
        handler({}, "Not signed in");
        co_return;
    }
    const Session session{self->userSeq, self->accessToken};
    // Without a param the body is the bare session; with one it is a SessionRequest that holds
    // both.
    std::string body = param ? ToJson(SessionRequest<RawJson>{session, *param}) : ToJson(session);
    co_await Send(self, api, std::move(body), std::move(handler));
}

Routine FrizoNetworkManager::Send(Handle<FrizoNetworkManager> self, FrizoAPI api, std::string body,
                                  ReplyHandler handler) {
    const RoutineId exchange = self->StartRoutine(Exchange(api, std::move(body), std::move(handler)));
    // Ends also when the manager is gone, which is why the handle is tested before it is used.
    co_await While([self, exchange] { return self && self->IsRoutineRunning(exchange); });
}

// Bodies hold tokens and receipts, so no part of one is ever logged.
Routine FrizoNetworkManager::Exchange(FrizoAPI api, std::string body, ReplyHandler handler) {
    if (FrizoConnectionState::IsAirplaneMode() && api != FrizoAPI::ManagePing) {
        handler({}, "AirplaneMode");
        co_return;
    }
    const WebResponse response = co_await Web::Send(BuildRequest(api, std::move(body)));
    // Asked after the wait, because a restart may have begun while the request was under way. The
    // handler is not called then.
    if (restartPending && restartPending()) {
        co_return;
    }
    if (response.IsOk()) {
        HandleReply(api, response.body, handler);
        co_return;
    }
    LogError("{}: {}", GetStringValue(api), response.error);
    // A status in kWebErrors, such as 404, only delays the handler by half a second. Any other
    // failure, such as 503, turns forced offline mode on. The handler hears of both.
    if (IsWebError(response.status)) {
        co_await RealSeconds(kWebErrorDelaySeconds);
        LogInfo("Request Error Type :: {}", response.status);
    } else {
        LogError("ForcedOfflineMode");
        FrizoConnectionState::SetForcedOfflineMode(true);
    }
    handler({}, response.error);
}

void FrizoNetworkManager::HandleReply(FrizoAPI api, std::string_view text, const ReplyHandler& handler) {
    if (const auto reply = FromJson<FrizoResponse<RawJson>>(text)) {
        LogDebug("{} response result == {}", GetStringValue(api), EnumName(reply->code));
        if (RestartsApp(reply->code)) {
            return OnServerRestartAsked().Raise();
        }
        // The handler gets the reply with an error code too, so that it can look at the code
        // itself.
        const auto error = reply->code == ErrorType::SUCCESS ? std::nullopt : std::optional<std::string>("Api error");
        // False means that the record did not fit and the callback has not been called, so the
        // code goes on to report an unreadable reply. That second call carries an error, and the
        // handler from ReadingAs accepts it whatever the record.
        if (handler(*reply, error)) {
            return;
        }
    }
    LogError("{}: the reply cannot be read", GetStringValue(api));
    handler({}, "Unreadable reply");
}

Event<>& FrizoNetworkManager::OnServerRestartAsked() {
    return Use<RestartEvents>().asked;
}

// Also logs the status text as a warning, so a call does more than test.
bool FrizoNetworkManager::IsWebError(long errCode) {
    for (const auto& [status, text] : kWebErrors) {
        if (status == errCode) {
            LogWarning("{}", text);
            return true;
        }
    }
    return false;
}

bool FrizoNetworkManager::CheckIfGuestMode() {
    return !Use<platform::Device>().IsNetworkReachable() || CrypPlayerPrefs::GetBool("GoogleLogin");
}

}  // namespace frizo
