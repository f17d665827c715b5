#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "engine/storage/files.h"
#include "local_server/backend.h"
#include "local_server/handlers/event_rivals.h"
#include "local_server/handlers/team_store.h"

namespace frizo {
namespace {

using local_server::Backend;
using local_server::Call;

constexpr int64_t kNow = 1'799'859'600'000;

// A name that another one carries with an ending, as "Mina" and "Mina 2" or "Mina K.", is a copy and reads as one.
std::string FirstWord(const std::string& name) {
    return name.substr(0, name.find(' '));
}

void ExpectNoCopies(const std::vector<std::string>& names, std::string_view list) {
    std::set<std::string> firstWords;
    for (const std::string& name : names) {
        EXPECT_FALSE(std::regex_search(name, std::regex(" [0-9]+$"))) << list << ": " << name;
        EXPECT_TRUE(firstWords.insert(FirstWord(name)).second) << list << ": " << name;
    }
}

std::vector<std::string> RivalNames(const local_server::EventRun& run, int count) {
    std::vector<std::string> names;
    for (const local_server::Rival& rival : local_server::RivalsOf(run, count, {0.1, 1.0}, kNow)) {
        names.push_back(rival.nickname);
    }
    return names;
}

// The scripted players of a game of that many stages: each plays within the game, the teams ask a level that a
// player can reach, and everyone has a name of their own, team-mates and the rivals of the events alike.
class ScriptedCast : public testing::TestWithParam<int> {
  protected:
    Backend backend{{}, [] { return kNow; }, GetParam()};
    const Call call = backend.CallFor(0);

    void SetUp() override { local_server::AdvanceCast(call); }
};

TEST_P(ScriptedCast, PlaysWithinTheGame) {
    const int lastStage = GetParam();
    engine::Rows players = call.database.Query(
        "SELECT c.nickname, c.userLv, c.userTrophy, coalesce(t.reqLv, 0) FROM team_cast c "
        "LEFT JOIN team_members m USING (userSeq) LEFT JOIN teams t USING (teamSeq)");
    int count = 0;
    while (players.Next()) {
        const std::string name = players.Text(0);
        const int level = static_cast<int>(players.Integer(1));
        EXPECT_GE(level, 1) << name;
        EXPECT_LE(level, lastStage) << name;
        EXPECT_GE(level, players.Integer(3)) << name << " is in a team that asks more";
        EXPECT_GE(players.Integer(2), 0) << name;
        EXPECT_LT(players.Integer(2), level) << name << " has more trophies than stages played";
        ++count;
    }
    EXPECT_GT(count, 100);

    engine::Rows teams = call.database.Query(
        "SELECT name, reqLv, score, (SELECT count(*) FROM team_members m WHERE m.teamSeq = t.teamSeq) FROM teams t");
    while (teams.Next()) {
        EXPECT_LE(teams.Integer(1), lastStage) << teams.Text(0) << " asks a level that no player reaches";
        // A member's score is their level and trophies.
        EXPECT_LE(teams.Integer(2), teams.Integer(3) * 2 * lastStage) << teams.Text(0);
    }
}

TEST_P(ScriptedCast, EveryoneHasANameOfTheirOwn) {
    std::vector<std::string> everyone;
    engine::Rows players = call.database.Query("SELECT nickname FROM team_cast ORDER BY userSeq");
    while (players.Next()) {
        everyone.push_back(players.Text(0));
    }
    std::set<std::string> rivals;
    for (int64_t eventSeq = 1; eventSeq <= 50; ++eventSeq) {
        const local_server::EventRun run{eventSeq, kNow, kNow + 1, kNow + 2, kNow + 3};
        // As many as the champions league ranks against the player.
        const std::vector<std::string> ranking = RivalNames(run, 29);
        ExpectNoCopies(ranking, "a ranking");
        rivals.insert(ranking.begin(), ranking.end());
    }
    everyone.insert(everyone.end(), rivals.begin(), rivals.end());
    ExpectNoCopies(everyone, "the cast");
}

// A game of our length, and shorter ones, where the teams' required levels have to give way.
INSTANTIATE_TEST_SUITE_P(Stages, ScriptedCast, testing::Values(100, 40, 12));

// Every scripted player and every team, as the lists show them.
std::vector<std::string> PlayersAndTeams(engine::Database& database) {
    std::vector<std::string> rows;
    engine::Rows all = database.Query(
        "SELECT json_array(userSeq, nickname, userLv, userTrophy, country) FROM team_cast UNION ALL "
        "SELECT json_array(teamSeq, name, badge, description, type, reqLv, teamCountry, score) FROM teams");
    while (all.Next()) {
        rows.push_back(all.Text(0));
    }
    return rows;
}

// A file made by an earlier build holds the cast of its day: a player far beyond the game's stages under a numbered
// copy of a name, and a team that asks a level that no player reaches. Opened again, it takes up today's cast and
// keeps what real players did: one in a scripted team, with chat and a heart that came of it, and one who made a team
// that a scripted player joined.
TEST(ScriptedCastOfAnEarlierBuild, GivesWayToTodaysAndKeepsWhatPlayersDid) {
    constexpr int64_t kJoiner = 1;
    constexpr int64_t kFounder = 2;
    const engine::TemporaryFolder scratch;
    std::optional<Backend> backend;
    backend.emplace(scratch.Path() / "server.db", [] { return kNow; }, 100);
    const Call call = backend->CallFor(kJoiner);
    local_server::AdvanceCast(call);
    const int64_t proClearers = [&] {
        engine::Rows team = call.database.Query("SELECT teamSeq FROM teams WHERE name = 'Pro Clearers'");
        team.Next();
        return team.Integer(0);
    }();
    call.database.Script(R"(
        INSERT INTO players (userSeq, platformId, nickname) VALUES (1, 'joiner', 'Joiner'), (2, 'founder', 'Founder');
        INSERT INTO teams (name, badge, description, type, reqLv, score) VALUES ('Our Own', 5, 'Ours', 'O', 7, 3);
        INSERT INTO team_members VALUES (2, last_insert_rowid(), 'L', 'Y', 0, 0);
        INSERT INTO team_members
            SELECT max(userSeq), (SELECT teamSeq FROM team_members WHERE userSeq = 2), 'M', 'Y', 0, 0 FROM team_cast;
    )");
    local_server::AddMember(call, proClearers, kJoiner, "M", true);
    local_server::PostMessage(call, proClearers, "C", kJoiner, "Hello team");
    const int64_t request = local_server::PostMessage(call, proClearers, "R", kJoiner, "");
    local_server::Help(call, request, kJoiner, local_server::LoadTeam(call, proClearers)->leaderUserSeq);
    const std::vector<std::string> todays = PlayersAndTeams(call.database);

    call.database.Script(R"(
        UPDATE team_cast SET userLv = userLv + 300;
        UPDATE team_cast SET nickname = 'Mina 2', userLv = 513, userTrophy = 39 WHERE userSeq = 2000000;
        UPDATE teams SET reqLv = 200, description = 'Level 200 and above only', score = 19350
            WHERE name = 'Pro Clearers';
        DROP TABLE team_cast_made;
    )");
    backend.emplace(scratch.Path() / "server.db", [] { return kNow; }, 100);
    const Call reopened = backend->CallFor(kJoiner);
    local_server::Seen(reopened);

    EXPECT_EQ(PlayersAndTeams(reopened.database), todays);
    EXPECT_EQ(local_server::MembershipOf(reopened, kJoiner)->teamSeq, proClearers);
    EXPECT_EQ(local_server::MembershipOf(reopened, kFounder)->grade, "L");
    engine::Rows kept = reopened.database.Query(
        "SELECT (SELECT count(*) FROM team_chat WHERE userSeq = 1), "
        "(SELECT count(*) FROM team_helps WHERE msgSeq = ?), (SELECT count(*) FROM gifts WHERE userSeq = 1)",
        {request});
    ASSERT_TRUE(kept.Next());
    EXPECT_EQ(kept.Integer(0), 3) << "the join, the line and the request";
    EXPECT_EQ(kept.Integer(1), 1);
    EXPECT_EQ(kept.Integer(2), 1);
}

}  // namespace
}  // namespace frizo
