// The commands that work the network and the local server.
#include <nlohmann/json.hpp>

#include "app/in_process_server.h"
#include "drive/driver.h"
#include "engine/net/web.h"
#include "game/server/network_manager.h"

namespace frizo::drive {
namespace {

using Kind = ServerFault::Kind;

// Server looks its first word up here before it compares the other orders, so an entry added here
// is a command at once, and a key spelt like `heal` or `count` would hide that order.
const std::map<std::string, Kind> kFaults = {
    {"lose-request", Kind::LoseRequest},
    {"lose-answer", Kind::LoseAnswer},
    {"status", Kind::HttpStatus},
    {"code", Kind::ResultCode},
    {"body", Kind::Body},
};

// What `ledger` reads: one-word counts, so that `expect` can name them.
constexpr const char* kLedger[] = {"gold", "purchases", "gifts", "helps", "helped", "team"};

LocalServer& TheServer() {
    LocalServer* const server = InProcessServer::Find();
    if (!server) {
        throw CommandError("this run has no local server");
    }
    return *server;
}

// Takes the words in a fixed order: the path, then a number for `status` and `code`, then what may
// follow. `server status * 503 always` gives an empty path, number 503 and times kUntilCleared;
// without `always` the times stay as ServerFault sets them.
ServerFault ReadFault(Kind kind, Arguments& arguments) {
    ServerFault fault{.kind = kind, .path = arguments.Word()};
    // The star skips the check and is kept as an empty path. Other paths have to equal an entry of
    // kApiPaths, so a misspelt one is reported here.
    if (fault.path == "*") {
        fault.path.clear();
    } else if (std::ranges::count(kApiPaths, fault.path, &EnumStringValue<FrizoAPI>::Value) == 0) {
        throw CommandError("no request has the path " + fault.path);
    }
    if (kind == Kind::HttpStatus || kind == Kind::ResultCode) {
        fault.number = arguments.Int();
    }
    if (arguments.IsEmpty()) {
        return fault;
    }
    // A body takes what is left of the line, so `always` cannot follow one: it would become part
    // of the body.
    if (kind == Kind::Body) {
        fault.body = arguments.Rest();
    } else if (arguments.Word() == "always") {
        fault.times = ServerFault::kUntilCleared;
    } else {
        throw CommandError("only \"always\" may follow");
    }
    return fault;
}

void EditGateway(const std::string& json) {
    // An error in the JSON is thrown from inside the callback, so it passes through the server's
    // own EditGateway on its way to the driver.
    TheServer().EditGateway([&json](GatewayResponse& answer) {
        if (std::string error; !ReadJson(json, answer, &error)) {
            throw CommandError(error);
        }
    });
}

// `server count WHAT`: what the server holds of the player, such as "gifts" or "star race rewarded".
void CountOnServer(Arguments& arguments, Json& answer) {
    const Handle<FrizoNetworkManager> network = FrizoNetworkManager::Instance();
    if (!network) {
        throw CommandError("the game has not started");
    }
    // The whole text is the name, because a count may have several words. A name without a count
    // is an error here, whereas `ledger` answers 0 for it.
    const std::optional<int64_t> count = TheServer().Count(arguments.Text(), network->userSeq);
    if (!count) {
        throw CommandError("the server counts no such thing");
    }
    answer["count"] = *count;
}

// `ledger`: what the server holds of the player, for `expect ledger gold == 1200`.
void Ledger(Driver&, Arguments&, Json& answer) {
    const Handle<FrizoNetworkManager> network = FrizoNetworkManager::Instance();
    if (!network) {
        throw CommandError("the game has not started");
    }
    for (const char* what : kLedger) {
        answer[what] = TheServer().Count(what, network->userSeq).value_or(0);
    }
}

void Server(Driver&, Arguments& arguments, Json& answer) {
    const std::string order = arguments.Word();
    if (kFaults.contains(order)) {
        TheServer().Fail(ReadFault(kFaults.at(order), arguments));
    } else if (order == "heal") {
        TheServer().ClearFaults();
    } else if (order == "forget") {
        TheServer().LogRequests();
    } else if (order == "gateway") {
        EditGateway(arguments.Rest());
    } else if (order == "count") {
        CountOnServer(arguments, answer);
    } else if (order == "gift") {
        TheServer().SendGiftHeart(FrizoNetworkManager::Instance()->userSeq, arguments.Rest());
    } else if (order == "talk") {
        TheServer().TalkToPlayer(FrizoNetworkManager::Instance()->userSeq, arguments.Int());
    } else {
        throw CommandError("the server cannot " + order);
    }
}

void Requests(Driver&, Arguments&, Json& answer) {
    // Set before the loop, so that no requests read as an empty list and not as a missing key.
    answer["paths"] = Json::array();
    for (const LocalServer::LoggedRequest& request : TheServer().Requests()) {
        answer["paths"].push_back(request.path);
    }
}

void Network(Driver&, Arguments& arguments, Json&) {
    const std::string state = arguments.Word();
    // Checked before anything is switched, so a misspelt word leaves the network as it was.
    if (state != "on" && state != "off") {
        throw CommandError("the network is on or off");
    }
    Web::SetOffline(state == "off");
}

const Driver::Commands kCommands = {
    {"server", Server}, {"ledger", Ledger}, {"requests", Requests}, {"network", Network}};

}  // namespace
}  // namespace frizo::drive
