#include <gtest/gtest.h>

#include <regex>
#include <set>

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

}  // namespace
}  // namespace frizo
