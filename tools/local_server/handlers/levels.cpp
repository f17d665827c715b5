/*
 * Keeps one result per player and level in the levels table and answers questions about it.
 * SyncLevels is the only writer here; the fetches read the caller's own rows by level or by
 * episode, and Rank compares the caller with named friends on one level. Rows are read by column
 * position, so each query and the code that reads it must change together.
 */
#include "game/server/records/level_records.h"
#include "local_server/handlers/handlers.h"

namespace frizo::local_server {
namespace {

int Int(const engine::Rows& rows, int column) {
    return static_cast<int>(rows.Integer(column));
}

// Expects userLv, episode, grade and score as the first four columns, in that order.
UserLevel ReadLevel(const engine::Rows& rows) {
    return {Int(rows, 0), Int(rows, 1), Int(rows, 2), Int(rows, 3)};
}

UserLevelFetchResponse FetchLevel(const Call& call, const UserLevelFetchParam& param) {
    engine::Rows rows =
        call.database.Query("SELECT userLv, episode, grade, score FROM levels WHERE userSeq = ? AND userLv = ?",
                            {call.userSeq, param.level});
    // The primary key allows one row at most. A level not yet won gives an empty result, not a
    // refusal.
    return {rows.Next() ? std::optional(ReadLevel(rows)) : std::nullopt};
}

UserLevelEpisodeResponse FetchEpisode(const Call& call, const UserLevelEpisodeParam& param) {
    engine::Rows rows = call.database.Query(
        "SELECT userLv, episode, grade, score FROM levels WHERE userSeq = ? AND episode = ? ORDER BY userLv",
        {call.userSeq, param.episode});
    UserLevelEpisodeResponse answer;
    while (rows.Next()) {
        answer.userLevels.push_back(ReadLevel(rows));
    }
    return answer;
}

// The client sends only what it has won since its start, so this adds to the stored results and keeps the best.
EmptyRecord SyncLevels(const Call& call, const UserLevelSyncParam& param) {
    for (const UserLevel& level : param.userLevels) {
        Require(level.userLv >= 1);
        // Grade and score are kept apart: a stored grade 3 with score 500, met by grade 2 with
        // score 900, becomes grade 3 with 900. The episode stays as first stored.
        call.database.Execute(
            "INSERT INTO levels VALUES (?, ?, ?, ?, ?) "
            "ON CONFLICT DO UPDATE SET grade = max(grade, excluded.grade), score = max(score, excluded.score)",
            {call.userSeq, level.userLv, level.episode, level.grade, level.score});
    }
    return {};
}

// The player and the friends they name, best first. A platform id is all it takes to sign in here, so only the
// player's own is given out.
UserLevelRankingResponse Rank(const Call& call, const UserLevelRankingParam& param) {
    // The friends travel as one JSON array, so any number of them fits a single parameter. Blank
    // ids are skipped, or one would match every player whose id is blank. The join leaves out
    // those with no result on this level, and equal scores go by the lower userSeq.
    engine::Rows rows = call.database.Query(
        "SELECT userSeq, nickname, grade, score, iif(userSeq = ?2, platformId, ''), appScopedUserId "
        "FROM levels JOIN players USING (userSeq) WHERE userLv = ?1 AND "
        "(userSeq = ?2 OR appScopedUserId IN (SELECT value FROM json_each(?3) WHERE value != '')) "
        "ORDER BY score DESC, userSeq",
        {param.level, call.userSeq, engine::ToJson(param.appScopedUserIds)});
    UserLevelRankingResponse answer;
    while (rows.Next()) {
        answer.rankInfo.push_back(
            {rows.Integer(0), rows.Text(1), Int(rows, 2), Int(rows, 3), rows.Text(4), rows.Text(5)});
    }
    return answer;
}

}  // namespace

static void AddLevelHandlers(Backend& backend) {
    backend.On(FrizoAPI::UserLevelFetch, FetchLevel);
    backend.On(FrizoAPI::UserLevelEpisode, FetchEpisode);
    backend.On(FrizoAPI::UserLevelSync, SyncLevels);
    backend.On(FrizoAPI::UserLevelRanking, Rank);
}

constexpr char kLevelTables[] = R"(
    CREATE TABLE IF NOT EXISTS levels (
        userSeq INTEGER, userLv INTEGER, episode INTEGER, grade INTEGER, score INTEGER,
        PRIMARY KEY (userSeq, userLv));
)";

const Backend::Feature kLevelFeature{kLevelTables, AddLevelHandlers};

}  // namespace frizo::local_server
