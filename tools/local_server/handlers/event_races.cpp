// The champions league and the star races: a player against scripted rivals, ranked by trophies or stars.
#include "local_server/handlers/event_races.h"

#include "local_server/handlers/event_rivals.h"
#include "local_server/handlers/event_schedule.h"
#include "local_server/handlers/event_teams.h"
#include "local_server/handlers/handlers.h"

namespace frizo::local_server {
namespace {

using namespace event_kind;

// These kinds are the keys of the saved records, together with the run's number. Changing one
// would leave the records already saved under the old text unfound.
constexpr std::string_view kLeagueRecord = "league";
constexpr std::string_view kStarRaceRecord = "star race";
// With the player's own row a league ranking has at most 30 rows, and a star race at most 20.
constexpr int kLeagueRivals = 29;
constexpr int kStarRaceRivals = 19;
// Points an hour, cut to whole ones: after 48 hours of play the slowest league rival has 2
// trophies and the fastest 21. At the star pace below it would be 14 and 105 stars.
constexpr RivalPace kTrophyPace{0.05, 0.45};
constexpr RivalPace kStarPace{0.3, 2.2};
// Scripted teams are numbered from here, 800,000,000 to 800,000,005, apart from the scripted
// players, who start at 900,000,000.
constexpr int64_t kRivalTeams = 800'000'000;
constexpr int kRivalTeamCount = 6;

// League.

ChampionsLeagueResultResponse LeagueRanking(const Call& call, const EventRun& run) {
    ChampionsLeagueResultResponse answer;
    // The rivals are worked out anew from the run and the clock at each call; only the player's
    // row comes from the database.
    for (const Rival& rival : RivalsOf(run, kLeagueRivals, kTrophyPace, call.now)) {
        answer.rankList.push_back({rival.userSeq, rival.nickname, rival.score + 1, rival.score, rival.createdDt});
    }
    // A player who has not entered still gets the list of rivals, and RankOf then finds no row and
    // gives 0.
    if (const auto mine = call.Load<UserChampsLeague>(kLeagueRecord, run.eventSeq)) {
        answer.rankList.push_back({call.userSeq, NicknameOf(call), mine->userStage, mine->userTrophy, mine->createdDt});
    }
    // The rank is a position in the list, so the sort has to come before RankOf.
    SortRanking(
        answer.rankList, [](const ChampionsLeagueRankList& row) { return row.userTrophy; },
        [](const ChampionsLeagueRankList& row) { return row.userSeq; });
    answer.userRank = RankOf(answer.rankList, [&](const auto& row) { return row.userSeq == call.userSeq; });
    return answer;
}

// The client sends the trophies it has in all; the first update, with none, enters the player.
ChampionsLeagueUpdateResponse UpdateLeague(const Call& call, const ChampionsLeagueUpdateParameter& param) {
    const EventRun run = RequireRun(call, kLeague, param.eventSeq);
    Require(run.IsPlayTime(call.now), ErrorType::NOT_EVENT_PERIOD);
    Require(param.userTrophy >= 0 && param.userStage >= 0);
    // A record that exists keeps its createdDt through later updates. That time breaks ties, so a
    // player does not lose their place among equals by sending another update.
    UserChampsLeague record = call.Load<UserChampsLeague>(kLeagueRecord, run.eventSeq)
                                  .value_or(UserChampsLeague{.eventSeq = run.eventSeq,
                                                             .userSeq = static_cast<int>(call.userSeq),
                                                             .userGroupSeq = 1,
                                                             .createdDt = call.now});
    // The total replaces the stored one, so the same update sent twice leaves the same record.
    record.userTrophy = param.userTrophy;
    record.userStage = param.userStage;
    call.Save(kLeagueRecord, run.eventSeq, record);
    // LeagueRanking loads the record from the database, so the save must come first for the rank
    // to count the new trophies.
    return {LeagueRanking(call, run).userRank, record.userStage, record.userTrophy};
}

// The ranking can be read outside play time too. Rival scores stop growing when the reward time
// begins, so they no longer move the player's rank after that.
ChampionsLeagueResultResponse LeagueResult(const Call& call, const ChampionsLeagueParameter& param) {
    return LeagueRanking(call, RequireRun(call, kLeague, param.eventSeq));
}

EmptyRecord LeagueReward(const Call& call, const ChampionsLeagueParameter& param) {
    const EventRun run = RequireRun(call, kLeague, param.eventSeq);
    // MarkRewarded does not look at the clock, so the period is checked before it. It then refuses
    // a player without a record and a second claim with errors of their own.
    Require(run.IsRewardTime(call.now), ErrorType::NOT_EVENT_REWARD_PERIOD);
    return MarkRewarded<UserChampsLeague>(call, kLeagueRecord, run, ErrorType::CHAMPS_LEAGUE_DATA_NOT_FOUND);
}

// Star races.

// Every other rival races for a scripted team.
StarRaceRankList RivalRow(const Rival& rival, int index) {
    // The row starts out without a team, and rivals at an odd index stay that way.
    StarRaceRankList row{rival.userSeq, 0, rival.nickname, "", rival.score, 0, rival.createdDt};
    if (index % 2 == 0) {
        // Halving the even index numbers the team racers one after another, and the remainder
        // deals them out to six teams: index 10 goes to team 5, index 12 to team 0 again. Of 19
        // rivals, ten race for a team.
        const int team = index / 2 % kRivalTeamCount;
        row.teamSeq = kRivalTeams + team;
        row.name = RivalTeamName(team);
        row.badge = rival.badge;
    }
    return row;
}

StarRaceResultResponse StarRanking(const Call& call, const EventRun& run) {
    StarRaceResultResponse answer;
    const std::vector<Rival> rivals = RivalsOf(run, kStarRaceRivals, kStarPace, call.now);
    for (int i = 0; i < std::ssize(rivals); ++i) {
        answer.rankList.push_back(RivalRow(rivals[i], i));
    }
    if (const auto mine = call.Load<UserStarTournament>(kStarRaceRecord, run.eventSeq)) {
        StarRaceRankList row{call.userSeq, 0, NicknameOf(call), "", mine->userStar, 0, mine->createdDt};
        // The team is looked up at each ranking and not kept in the record, so the row shows the
        // team that the player has now.
        if (const std::optional<PlayerTeam> team = TeamOf(call)) {
            row.teamSeq = team->summary.teamSeq;
            row.name = team->summary.name;
            row.badge = team->summary.badge;
        }
        answer.rankList.push_back(row);
    }
    SortRanking(
        answer.rankList, [](const StarRaceRankList& row) { return row.userStar; },
        [](const StarRaceRankList& row) { return row.userSeq; });
    answer.userRank = RankOf(answer.rankList, [&](const auto& row) { return row.userSeq == call.userSeq; });
    return answer;
}

// The player's record begins with the first stars.
StarRaceUpdateResponse UpdateStarRace(const Call& call, const StarRaceUpdateParameter& param) {
    const EventRun run = RequireRun(call, kStarRace, param.eventSeq);
    Require(run.IsPlayTime(call.now), ErrorType::NOT_EVENT_PERIOD);
    // Zero is refused here, unlike in the league, so entering a star race takes at least one star.
    Require(param.amount > 0);
    UserStarTournament record = call.Load<UserStarTournament>(kStarRaceRecord, run.eventSeq)
                                    .value_or(UserStarTournament{.userSeq = static_cast<int>(call.userSeq),
                                                                 .eventSeq = run.eventSeq,
                                                                 .userGroupSeq = 1,
                                                                 .createdDt = call.now});
    // The client sends the stars newly won, not its total: 5 stored and 3 sent make 8.
    record.userStar += param.amount;
    call.Save(kStarRaceRecord, run.eventSeq, record);
    // The rank is read back through the database, so it counts these stars only because the record
    // was saved just above.
    return {record.userStar, StarRanking(call, run).userRank};
}

StarRaceResultResponse StarRaceResult(const Call& call, const StarRaceParameter& param) {
    return StarRanking(call, RequireRun(call, kStarRace, param.eventSeq));
}

EmptyRecord StarRaceReward(const Call& call, const StarRaceParameter& param) {
    const EventRun run = RequireRun(call, kStarRace, param.eventSeq);
    Require(run.IsRewardTime(call.now), ErrorType::NOT_EVENT_REWARD_PERIOD);
    return MarkRewarded<UserStarTournament>(call, kStarRaceRecord, run, ErrorType::STAR_TOURNAMENT_DATA_NOT_FOUND);
}

}  // namespace

// Gives an empty name when the player has no row.
std::string NicknameOf(const Call& call) {
    engine::Rows rows = call.database.Query("SELECT nickname FROM players WHERE userSeq = ?", {call.userSeq});
    return rows.Next() ? rows.Text(0) : "";
}

void AddRaces(const Call& call, EventFetchAllResponse& answer) {
    // The answer has room for one league record but a list of star races, hence one run here and
    // all of them below.
    if (const auto run = RunOn(call, kLeague)) {
        answer.userChampsLeague = call.Load<UserChampsLeague>(kLeagueRecord, run->eventSeq);
        // Without a record the rank is left as the answer had it, and no ranking is worked out.
        if (answer.userChampsLeague) {
            answer.userChampsLeagueRank = LeagueRanking(call, *run).userRank;
        }
    }
    for (const EventRun& run : RunsOn(call, kStarRace)) {
        // Runs that the player has not entered are left out of the list.
        if (auto record = call.Load<UserStarTournament>(kStarRaceRecord, run.eventSeq)) {
            answer.userStarTournament.push_back(*record);
        }
    }
}

static void AddRaceHandlers(Backend& backend) {
    using enum FrizoAPI;
    backend.On(EventUpdateChampsLeague, UpdateLeague);
    backend.On(EventChampsLeagueResult, LeagueResult);
    backend.On(EventChampsLeagueReward, LeagueReward);
    backend.On(EventUpdateStarTournament, UpdateStarRace);
    backend.On(EventStarTournamentResult, StarRaceResult);
    backend.On(EventStarTournamentReward, StarRaceReward);
}

const Backend::Feature kRaceFeature{"", AddRaceHandlers};

}  // namespace frizo::local_server
