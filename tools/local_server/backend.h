#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "game/server/api.h"
#include "game/server/records/session_records.h"
#include "local_server/call.h"

namespace frizo::local_server {

// The server without its transport: turns the path and body of a request into the text of the reply. Each request is
// one transaction.
class Backend {
  public:
    // What one file of handlers adds to every server: its tables and its calls. A file registers itself with a
    // constant of its own, `const Backend::Feature kTeams{kTeamTables, AddTeamHandlers};`, so that no list grows.
    struct Feature {
        Feature(std::string_view schema, void (*add)(Backend&));
    };

    // Without a file the state lives in memory. `lastStage` is the game's, which keeps the scripted players within
    // what a player can reach.
    Backend(const std::filesystem::path& file, std::function<int64_t()> clock, int lastStage);

    bool Serves(std::string_view path) const { return routes.contains(path); }
    bool HasPlayers();
    std::string Answer(std::string_view path, std::string_view body);
    std::string Reply(ErrorType code, engine::RawJson data = {}) const;
    Call CallFor(int64_t userSeq) { return {database, clock(), userSeq, lastStage}; }

    // A call that needs no session. The handler takes the whole request.
    template <class Request, class Handler>
    void OnOpen(FrizoAPI api, Handler handler) {
        OnOpen<Request>(GetStringValue(api), handler);
    }
    // The same for a path of the stand-ins' own, which outlives the backend.
    template <class Request, class Handler>
    void OnOpen(std::string_view path, Handler handler) {
        routes[path] = [handler](Call call, std::string_view body) {
            return engine::ToRawJson(handler(call, Read<Request>(body)));
        };
    }
    // A call of a signed-in player that has no parameter, and one that has.
    template <class Response>
    void On(FrizoAPI api, Response (*handler)(const Call&)) {
        OnOpen<Session>(api, [handler](Call call, const Session& session) { return handler(SignedIn(call, session)); });
    }
    template <class Response, class Param>
    void On(FrizoAPI api, Response (*handler)(const Call&, const Param&)) {
        using Request = SessionRequest<std::optional<Param>>;
        OnOpen<Request>(api, [handler](Call call, const Request& request) {
            const Call signedIn = SignedIn(call, request);
            Require(request.param.has_value());
            return handler(signedIn, *request.param);
        });
    }

    GatewayResponse gateway{.svcStatus = "Open"};

  private:
    template <class Request>
    static Request Read(std::string_view body) {
        std::optional<Request> request;
        Require(engine::ReadJson(body, request) && request);
        return *request;
    }
    static Call SignedIn(Call call, const Session& session);

    engine::Database database;
    std::function<int64_t()> clock;
    int lastStage;
    std::map<std::string_view, std::function<engine::RawJson(Call, std::string_view body)>> routes;
};

}  // namespace frizo::local_server
