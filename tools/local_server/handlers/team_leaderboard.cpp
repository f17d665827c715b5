/*
 * Builds the world, country, team and friends boards of one answer. The boards of people rank
 * scripted and real players together by level plus trophies, and those of teams use the stored
 * team score. Places come from the order of the query's rows, and one Board serves a whole request
 * so that a team shown on several boards is loaded once.
 */
#include <fmt/core.h>

#include <map>

#include "local_server/handlers/team_store.h"

namespace frizo::local_server {
namespace {

// Applies to each board separately.
constexpr int kBoardLength = 50;
// Real players have no country to give here.
constexpr char kPlayersCountry[] = "US";

// Everyone who can be ranked: the scripted players and the real ones who have a name.
constexpr char kPeople[] = R"(
    SELECT userSeq, nickname, userLv, userTrophy, country, '' AS appScopedUserId FROM team_cast
    UNION ALL
    SELECT userSeq, nickname, coalesce((SELECT json_extract(json, '$.userGame.userLv') FROM records r
        WHERE r.userSeq = p.userSeq AND kind = 'game'), 1), 0, ?1, appScopedUserId FROM players p
)";

class Board {
  public:
    // Only a reference to the call is kept, so a Board must not outlive it.
    explicit Board(const Call& call) : call(call) {}

    // Reads the columns of kPeople by position, so their order there must not change alone. The
    // score is the sum that People sorts by: level 30 with 12 trophies gives 42.
    PersonalRank Person(const engine::Rows& rows, int64_t ranking) {
        PersonalRank rank{.userSeq = rows.Integer(0),
                          .nickname = rows.Text(1),
                          .userLv = static_cast<int>(rows.Integer(2)),
                          .userStage = static_cast<int>(rows.Integer(2)),
                          .userTrophy = static_cast<int>(rows.Integer(3)),
                          .ranking = ranking,
                          .score = static_cast<int>(rows.Integer(2) + rows.Integer(3)),
                          .appScopedUserId = rows.Text(5)};
        const std::optional<Membership> membership = MembershipOf(call, rank.userSeq);
        // Someone still waiting to be accepted is shown without a team.
        if (membership && membership->IsAccepted()) {
            const TeamInfoData& team = Team(membership->teamSeq);
            rank.teamSeq = team.teamSeq;
            rank.badge = team.badge;
            rank.name = team.name;
        }
        return rank;
    }

    // The where text becomes part of the statement, so anything a player sends has to go into
    // values. The first value must be the country, because kPeople itself uses ?1.
    std::vector<PersonalRank> People(std::string_view where, std::initializer_list<engine::SqlValue> values) {
        engine::Rows rows =
            call.database.Query(fmt::format("SELECT * FROM ({}) {} ORDER BY userTrophy + userLv DESC, userSeq LIMIT {}",
                                            kPeople, where, kBoardLength),
                                values);
        std::vector<PersonalRank> ranks;
        while (rows.Next()) {
            // Equal scores still get different places, the lower userSeq first.
            ranks.push_back(Person(rows, static_cast<int64_t>(ranks.size()) + 1));
        }
        return ranks;
    }

    std::vector<TeamRank> Teams(std::string_view where, std::initializer_list<engine::SqlValue> values) {
        engine::Rows rows = call.database.Query(
            fmt::format("SELECT teamSeq FROM teams {} ORDER BY score DESC, teamSeq LIMIT {}", where, kBoardLength),
            values);
        std::vector<TeamRank> ranks;
        while (rows.Next()) {
            const TeamInfoData& team = Team(rows.Integer(0));
            ranks.push_back({.teamSeq = team.teamSeq,
                             .badge = team.badge,
                             .name = team.name,
                             .memberLv = team.reqLv,
                             .memberStage = team.reqLv,
                             .ranking = static_cast<int64_t>(ranks.size()) + 1,
                             .score = static_cast<int>(team.score)});
        }
        return ranks;
    }

  private:
    // LoadTeam runs several queries for each member, hence the cache. The returned reference stays
    // valid while more teams are added, since a std::map doesn't move its elements. A team that
    // can't be loaded is cached as an empty one.
    const TeamInfoData& Team(int64_t teamSeq) {
        auto found = teams.find(teamSeq);
        if (found == teams.end()) {
            found = teams.emplace(teamSeq, LoadTeam(call, teamSeq).value_or(TeamInfoData{})).first;
        }
        return found->second;
    }

    const Call& call;
    std::map<int64_t, TeamInfoData> teams;
};

// The friends are those whose ids the player sends, and the player.
LeaderboardResponse Fetch(const Call& call, const LeaderboardParam& param) {
    Seen(call);
    Board board(call);
    // One JSON text, opened by json_each, carries any number of ids in a single placeholder.
    // Below, empty ids are dropped so that they match nobody, and the bound on userSeq keeps
    // scripted players out of the friends.
    const std::string friends = engine::ToJson(param.appScopedUserIds);
    return {.country = kPlayersCountry,
            .teamCountry = kPlayersCountry,
            .worldRank = board.People("WHERE nickname != ''", {kPlayersCountry}),
            .countryRank = board.People("WHERE nickname != '' AND country = ?1", {kPlayersCountry}),
            .teamWorldRank = board.Teams("", {}),
            .teamCountryRank = board.Teams("WHERE teamCountry = ?", {kPlayersCountry}),
            .friendsRank = board.People("WHERE userSeq = ?2 OR (userSeq < ?3 AND appScopedUserId IN "
                                        "(SELECT value FROM json_each(?4) WHERE value != ''))",
                                        {kPlayersCountry, call.userSeq, int64_t{2'000'000}, friends})};
}

}  // namespace

static void AddLeaderboardHandlers(Backend& backend) {
    backend.On(FrizoAPI::LeaderboardFetch, Fetch);
}

const Backend::Feature kLeaderboardFeature{"", AddLeaderboardHandlers};

}  // namespace frizo::local_server
