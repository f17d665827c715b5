/*
 * Answers requests from a database, with handlers that other files register. Constants of type
 * Feature fill one shared list during start-up, and each Backend then creates the tables and adds
 * the routes of all features listed by that time. Answer runs a route inside a transaction and
 * wraps its result or its refusal in the same envelope.
 */
#include "local_server/backend.h"

#include <fmt/core.h>

#include <vector>

#include "engine/storage/recovery.h"
#include "local_server/handlers/handlers.h"

namespace frizo::local_server {
namespace {

struct Registered {
    // A view, not a copy, so the schema text must outlive the list.
    std::string_view schema;
    void (*add)(Backend&);
};

// The list is built on first use, because constants in other files may register before this file's
// own globals are set up.
std::vector<Registered>& Features() {
    static std::vector<Registered> features;
    return features;
}

// Runs on every start, so each table is created only if the file lacks it.
constexpr char kSchema[] = R"(
    CREATE TABLE IF NOT EXISTS players (
        userSeq INTEGER PRIMARY KEY,
        platformId TEXT NOT NULL UNIQUE,
        appScopedUserId TEXT NOT NULL DEFAULT '',
        tokenDigest TEXT,
        formerTokenDigest TEXT,
        nickname TEXT NOT NULL DEFAULT '',
        nicknameChanged INTEGER NOT NULL DEFAULT 0,
        syncVer INTEGER NOT NULL DEFAULT 1);
    CREATE TABLE IF NOT EXISTS records (
        userSeq INTEGER, kind TEXT, key INTEGER, json TEXT NOT NULL,
        PRIMARY KEY (userSeq, kind, key));
    CREATE TABLE IF NOT EXISTS gifts (
        msgSeq INTEGER PRIMARY KEY AUTOINCREMENT,
        userSeq INTEGER, fromUserSeq INTEGER, fromNickname TEXT, createdDt INTEGER);
)";

}  // namespace

Backend::Backend(const std::filesystem::path& file, std::function<int64_t()> clock, int lastStage)
    : database(engine::OpenOrSetAside(file, "The local server's file")), clock(std::move(clock)), lastStage(lastStage) {
    database.Script(kSchema);
    // A feature's tables exist before its add function runs.
    for (const Registered& feature : Features()) {
        database.Script(std::string(feature.schema).c_str());
        feature.add(*this);
    }
}

Backend::Feature::Feature(std::string_view schema, void (*add)(Backend&)) {
    Features().push_back({schema, add});
}

bool Backend::HasPlayers() {
    return database.Query("SELECT 1 FROM players").Next();
}

// The path must be one that Serves accepts, since at() throws std::out_of_range, which neither
// catch takes. A handler that throws skips Commit, so its writes are undone. The call starts with
// user 0 until SignedIn fills it in.
std::string Backend::Answer(std::string_view path, std::string_view body) {
    try {
        engine::Transaction transaction(database);
        engine::RawJson data = routes.at(path)(CallFor(0), body);
        transaction.Commit();
        return Reply(ErrorType::SUCCESS, std::move(data));
    } catch (const Refusal& refusal) {
        return Reply(refusal.code);
    } catch (const engine::StorageError& error) {
        // Not DATABASE_ERROR: a full disk would have the game restart without end.
        fmt::print(stderr, "The local server cannot answer {}: {}\n", path, error.what());
        return Reply(ErrorType::INTERNAL_SERVER_ERROR);
    }
}

std::string Backend::Reply(ErrorType code, engine::RawJson data) const {
    return engine::ToJson(FrizoResponse<engine::RawJson>{code, engine::EnumName(code), {}, std::move(data), clock()});
}

// The user is set before the check, so CheckToken sees whose token it is given. A missing token is
// checked as an empty one.
Call Backend::SignedIn(Call call, const Session& session) {
    call.userSeq = session.userSeq;
    CheckToken(call, session.accessToken.value_or(""));
    return call;
}

}  // namespace frizo::local_server
