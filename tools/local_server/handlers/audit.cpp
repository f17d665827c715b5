/*
 * Answers a named question about one player with a number read from the server's own data. Count
 * looks the name up in a table that is built once, on first use, and runs the function kept there
 * against the caller's database. Some of those functions run a single SQL count, others read the
 * player's stored JSON records and look at their claim marks, and the "due" ones also weigh the
 * event schedule against the call's clock. Nothing here writes to the database.
 */
#include "local_server/handlers/audit.h"

#include <functional>
#include <map>

#include "game/server/records/progress_records.h"
#include "local_server/handlers/event_schedule.h"
#include "local_server/handlers/event_teams.h"
#include "local_server/handlers/handlers.h"

namespace frizo::local_server {
namespace {

using Counter = std::function<int64_t(const Call&)>;

// The query must have exactly one placeholder, which takes the player's number, and its first
// column is the answer.
int64_t CountRows(const Call& call, std::string_view sql) {
    engine::Rows rows = call.database.Query(sql, {call.userSeq});
    return rows.Next() ? rows.Integer(0) : 0;
}

// Reads the player's records of a kind over all runs, past ones included, because the query does
// not filter by event.
template <class Record>
std::vector<Record> RecordsOf(const Call& call, std::string_view kind) {
    std::vector<Record> records;
    engine::Rows rows =
        call.database.Query("SELECT json FROM records WHERE userSeq = ? AND kind = ?", {call.userSeq, kind});
    while (rows.Next()) {
        records.push_back(Call::Stored<Record>(rows.Text(0)));
    }
    return records;
}

template <class Record>
int64_t Rewarded(const Call& call, std::string_view kind) {
    return std::ranges::count(RecordsOf<Record>(call, kind), "Y", &Record::rewardCompleted);
}

// The runs in their reward time whose record waits for its claim.
template <class Record>
int64_t Due(const Call& call, std::string_view kind) {
    // A run adds 1 only when all three conditions hold; the record is tested for presence before
    // its claim mark is read.
    int64_t due = 0;
    for (const EventRun& run : RunsOn(call, kind)) {
        const std::optional<Record> record = call.Load<Record>(kind, run.eventSeq);
        due += run.IsRewardTime(call.now) && record && record->rewardCompleted != "Y";
    }
    return due;
}

// The one name serves as counter prefix, as kind of the stored records and as kind of the
// scheduled runs. The event kind must therefore be the same text as the kind under which
// event_races.cpp saves, or the counts stay at 0.
template <class Record>
void AddRace(std::map<std::string, Counter, std::less<>>& counters, std::string_view kind) {
    const std::string name(kind);
    // The lambdas keep a view, not a copy, and live as long as the static table, so the text
    // behind `kind` must last for the whole program.
    counters[name + " records"] = [kind](const Call& call) {
        return static_cast<int64_t>(RecordsOf<Record>(call, kind).size());
    };
    counters[name + " rewarded"] = [kind](const Call& call) { return Rewarded<Record>(call, kind); };
    counters[name + " due"] = [kind](const Call& call) { return Due<Record>(call, kind); };
}

const std::map<std::string, Counter, std::less<>>& Counters() {
    static const auto counters = [] {
        std::map<std::string, Counter, std::less<>> all = {
            {"gifts", [](const Call& call) { return CountRows(call, "SELECT count(*) FROM gifts WHERE userSeq = ?"); }},
            {"helps",
             [](const Call& call) {
                 // The join leads from a help to the message it answers, so the player matched
                 // here is the one who asked, while "helped" matches the one who gave.
                 return CountRows(call,
                                  "SELECT count(*) FROM team_helps h JOIN team_chat c ON c.msgSeq = h.msgSeq "
                                  "WHERE c.userSeq = ? AND c.msgType = 'R'");
             }},
            {"helped",
             [](const Call& call) { return CountRows(call, "SELECT count(*) FROM team_helps WHERE userSeq = ?"); }},
            {"requests",
             [](const Call& call) {
                 return CountRows(call, "SELECT count(*) FROM team_chat WHERE userSeq = ? AND msgType = 'R'");
             }},
            {"team",
             [](const Call& call) {
                 return CountRows(call, "SELECT count(*) FROM team_members WHERE userSeq = ? AND allowJoin = 'Y'");
             }},
            {"gold",
             [](const Call& call) {
                 // Free and charged coins are added up: 120 free and 30 charged give 150. Without
                 // an uploaded game the answer is 0.
                 const auto game = StoredGame(call);
                 return game && game->userGame ? game->userGame->freeCoin + game->userGame->chargeCoin : 0;
             }},
            {"purchases",
             [](const Call& call) {
                 return CountRows(call,
                                  "SELECT count(*) FROM purchases WHERE userSeq = ? AND "
                                  "json_extract(json, '$.processResult') = 'Finished'");
             }},
        };
        AddRace<UserStarTournament>(all, event_kind::kStarRace);
        AddRace<UserChampsLeague>(all, event_kind::kLeague);
        // The records of the chests are kept under their events' names.
        all["team chest rewarded"] = [](const Call& call) {
            return Rewarded<TeamChestUserData>(call, event_kind::kTeamChest);
        };
        all["team chest due"] = [](const Call& call) { return int64_t{IsTeamChestDue(call)}; };
        all["treasure hunt rewarded"] = [](const Call& call) {
            return Rewarded<UserTreasurehunt>(call, event_kind::kTreasureHunt);
        };
        return all;
    }();
    return counters;
}

}  // namespace

std::optional<int64_t> Count(const Call& call, std::string_view what) {
    const auto found = Counters().find(what);
    // An unknown name gives no value, which keeps it apart from a count of 0.
    if (found == Counters().end()) {
        return std::nullopt;
    }
    return found->second(call);
}

}  // namespace frizo::local_server
