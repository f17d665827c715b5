// The team race and the team chest: the player's team, its team-mates scripted where they have not played, against
// scripted teams.
#include "local_server/handlers/event_teams.h"

#include "local_server/handlers/event_races.h"
#include "local_server/handlers/event_rivals.h"
#include "local_server/handlers/event_schedule.h"
#include "local_server/handlers/handlers.h"
#include "local_server/handlers/team_store.h"

namespace frizo::local_server {
namespace {

using namespace event_kind;

constexpr std::string_view kTeamRaceRecord = "team race";
constexpr std::string_view kTeamChestRecord = "team chest";
// With the player's own team they make a ranking of ten.
constexpr int kRivalTeams = 9;
constexpr int kTeamRaceMembers = 10;
constexpr int kTargetStar = 250;
// Rival i gets this number plus i, up to 800'000'108. TeamRanking finds the player's team by its
// number, so a real team must not have one of these.
constexpr int64_t kRivalTeamSeqs = 800'000'100;
constexpr RivalPace kTeamPace{3.0, 12.0};
constexpr RivalPace kMatePace{0.1, 0.5};
constexpr const char* kYes = "Y";

PlayerTeam RequireTeam(const Call& call) {
    std::optional<PlayerTeam> team = TeamOf(call);
    Require(team.has_value(), ErrorType::JOINED_TEAM_NOT_FOUND);
    return *team;
}

// The stars of a member in one run: their own record's, or the script's for a team-mate who has none.
template <class Record>
int MemberStars(const Call& call, std::string_view kind, const EventRun& run, int64_t userSeq) {
    // Reads in the member's name, so that the record found is theirs and not the caller's.
    const Call member = call.For(userSeq);
    if (const std::optional<Record> record = member.Load<Record>(kind, run.eventSeq)) {
        return record->userStar;
    }
    // The player is never scripted and counts 0 until a record exists. For a team-mate, the first
    // record replaces the script altogether; the two are not added up.
    return userSeq == call.userSeq ? 0 : ScriptedScore(run, userSeq, kMatePace, call.now);
}

template <class Record>
int TeamStars(const Call& call, std::string_view kind, const EventRun& run, const PlayerTeam& team) {
    // Computed anew on each call and stored nowhere. Scripted scores depend on call.now, so the
    // sum can change without any update.
    int stars = 0;
    for (const TeamMemberInfo& member : team.members) {
        stars += MemberStars<Record>(call, kind, run, member.userSeq);
    }
    return stars;
}

// Team race.

void RequireFullTeam(const PlayerTeam& team) {
    // Goes by the summary's count, not by the size of the members list, which TeamOf filters.
    Require(team.summary.memberCnt >= kTeamRaceMembers, ErrorType::LACK_OF_TEAM_MEMBERS);
}

TeamRaceResultResponse TeamRanking(const Call& call, const EventRun& run, const PlayerTeam& team) {
    TeamRaceResultResponse answer;
    const std::vector<Rival> rivals = RivalsOf(run, kRivalTeams, kTeamPace, call.now, 1);
    // The index ties a rival's score to its number and its name, so both stay with the same
    // position in what RivalsOf returns.
    for (int i = 0; i < std::ssize(rivals); ++i) {
        answer.rankList.push_back(
            {kRivalTeamSeqs + i, rivals[i].score, std::string(RivalTeamName(i)), rivals[i].badge, rivals[i].createdDt});
    }
    answer.rankList.push_back({team.summary.teamSeq,
                               TeamStars<TeamTournamentUserData>(call, kTeamRaceRecord, run, team), team.summary.name,
                               team.summary.badge, run.beginDt});
    SortRanking(
        answer.rankList, [](const TeamRaceRankList& row) { return row.teamStar; },
        [](const TeamRaceRankList& row) { return row.teamSeq; });
    // Has to follow the sort, as the rank comes from where the team's row stands in the list.
    answer.teamRank = RankOf(answer.rankList, [&](const auto& row) { return row.teamSeq == team.summary.teamSeq; });
    for (const TeamMemberInfo& member : team.members) {
        answer.teamMemberRankList.push_back(
            {member.userSeq, member.nickname, member.userLv, member.grade,
             MemberStars<TeamTournamentUserData>(call, kTeamRaceRecord, run, member.userSeq)});
    }
    // Most stars first, then the lower userSeq. Members 9 and 4 with 5 stars each and member 12
    // with 7 come out as 12, 4, 9.
    std::ranges::sort(answer.teamMemberRankList, [](const TeamMemberRankList& a, const TeamMemberRankList& b) {
        return std::pair(-a.userStar, a.userSeq) < std::pair(-b.userStar, b.userSeq);
    });
    return answer;
}

TeamRaceUpdateResponse UpdateTeamRace(const Call& call, const TeamRaceUpdateParameter& param) {
    const EventRun run = RequireRun(call, kTeamRace, param.eventSeq);
    const PlayerTeam team = RequireTeam(call);
    RequireFullTeam(team);
    // RequireRun also lets the reward time and the tail pass, when stars may no longer be added.
    Require(run.IsPlayTime(call.now), ErrorType::NOT_EVENT_PERIOD);
    // Stars only ever go up: zero and negative amounts are refused.
    Require(param.amount > 0);
    // The first update creates the record with the team of that moment. Later ones load it and
    // keep the teamSeq it was saved with.
    TeamTournamentUserData record =
        call.Load<TeamTournamentUserData>(kTeamRaceRecord, run.eventSeq)
            .value_or(TeamTournamentUserData{static_cast<int>(call.userSeq), run.eventSeq, team.summary.teamSeq, 1, 0,
                                             "N", 0, kYes, kYes});
    record.userStar += param.amount;
    // Saved before the ranking, which loads the members' records again, so that the rank returned
    // counts the new stars.
    call.Save(kTeamRaceRecord, run.eventSeq, record);
    return {TeamRanking(call, run, team).teamRank};
}

// Has no check of play or reward time, so the ranking can be read for as long as the run is on.
TeamRaceResultResponse TeamRaceResult(const Call& call, const TeamRaceParameter& param) {
    const EventRun run = RequireRun(call, kTeamRace, param.eventSeq);
    const PlayerTeam team = RequireTeam(call);
    RequireFullTeam(team);
    return TeamRanking(call, run, team);
}

EmptyRecord TeamRaceReward(const Call& call, const TeamRaceParameter& param) {
    const EventRun run = RequireRun(call, kTeamRace, param.eventSeq);
    // By default rewards open at hour 120 and end at 168. A claim at exactly 120 passes; at
    // exactly 168 the run is over and RequireRun has already refused it. No team is asked for
    // here.
    Require(run.IsRewardTime(call.now), ErrorType::NOT_EVENT_REWARD_PERIOD);
    return MarkRewarded<TeamTournamentUserData>(call, kTeamRaceRecord, run, ErrorType::TEAM_TOURNAMENT_DATA_NOT_FOUND);
}

// Team chest.

TeamChestUserData NewChestRecord(const Call& call, const EventRun& run, const PlayerTeam& team) {
    return {0, call.userSeq, run.eventSeq, team.summary.teamSeq, 0, "N", 0, kYes, kYes, call.now, "N"};
}

// A new record is only returned, not stored; the caller has to save it.
TeamChestUserData ChestRecord(const Call& call, const EventRun& run, const PlayerTeam& team) {
    return call.Load<TeamChestUserData>(kTeamChestRecord, run.eventSeq).value_or(NewChestRecord(call, run, team));
}

std::string CompletedFlag(int teamStar) {
    // Reaching the target is enough: 250 gives Y, 249 gives N.
    return teamStar >= kTargetStar ? "Y" : "N";
}

// Unlike the team race, this needs no full team, only a team.
TeamChestUpdateResponse UpdateTeamChest(const Call& call, const TeamChestUpdateParameter& param) {
    const EventRun run = RequireRun(call, kTeamChest, param.eventSeq);
    const PlayerTeam team = RequireTeam(call);
    Require(run.IsPlayTime(call.now), ErrorType::NOT_EVENT_PERIOD);
    Require(param.amount > 0);
    TeamChestUserData record = ChestRecord(call, run, team);
    record.userStar += param.amount;
    call.Save(kTeamChestRecord, run.eventSeq, record);
    // Read after the save, so that the sum holds the amount just added.
    const int teamStar = TeamStars<TeamChestUserData>(call, kTeamChestRecord, run, team);
    return {record.userStar, teamStar, kTargetStar, CompletedFlag(teamStar)};
}

// Also enters the player, whose record the chest's popup needs.
TeamChestResultResponse TeamChestResult(const Call& call, const TeamChestParameter& param) {
    const EventRun run = RequireRun(call, kTeamChest, param.eventSeq);
    const PlayerTeam team = RequireTeam(call);
    // A stored record is written back as it was, so asking again loses no stars.
    call.Save(kTeamChestRecord, run.eventSeq, ChestRecord(call, run, team));
    TeamChestResultResponse answer{team.summary};
    for (const TeamMemberInfo& member : team.members) {
        const int stars = MemberStars<TeamChestUserData>(call, kTeamChestRecord, run, member.userSeq);
        answer.rankList.push_back({member.userSeq, member.nickname, stars, member.grade, run.beginDt, kYes, kYes, "N"});
        // Adds the same stars as the rows show, so the total always matches the list.
        answer.teamStar += stars;
    }
    answer.targetStar = kTargetStar;
    answer.completed = CompletedFlag(answer.teamStar);
    return answer;
}

// Open from the moment the team has reached its target.
EmptyRecord TeamChestReward(const Call& call, const TeamChestParameter& param) {
    const EventRun run = RequireRun(call, kTeamChest, param.eventSeq);
    const PlayerTeam team = RequireTeam(call);
    // Sets no lower limit, since a full chest may be claimed while play still goes on.
    Require(call.now <= run.rewardEndDt, ErrorType::NOT_EVENT_REWARD_PERIOD);
    // Worked out at the moment of the claim, with the scripted stars of team-mates included.
    Require(TeamStars<TeamChestUserData>(call, kTeamChestRecord, run, team) >= kTargetStar,
            ErrorType::REWARD_ACQUISITION_IS_IMPOSSIBLE);
    return MarkRewarded<TeamChestUserData>(call, kTeamChestRecord, run, ErrorType::TEAM_CHEST_DATA_NOT_FOUND);
}

}  // namespace

void AddTeamEvents(const Call& call, EventFetchAllResponse& answer) {
    const std::optional<PlayerTeam> team = TeamOf(call);
    // Without a team, the team fields of the answer stay as they were.
    if (!team) {
        return;
    }
    answer.userTeamInfo = team->summary;
    answer.teamTournamentCollectableStar = kYes;
    answer.teamTournamentRewardableState = kYes;
    answer.teamChestUserDataCollectableStar = kYes;
    answer.teamChestUserDataRewardableState = kYes;
    if (const auto run = RunOn(call, kTeamRace)) {
        // Only loads. A player who has not taken part gets no record from this fetch.
        answer.teamTournamentUserData = call.Load<TeamTournamentUserData>(kTeamRaceRecord, run->eventSeq);
    }
    if (const auto run = RunOn(call, kTeamChest)) {
        answer.teamChestUserData = call.Load<TeamChestUserData>(kTeamChestRecord, run->eventSeq);
    }
}

// Answers whether TeamChestReward's conditions on team, time and target hold, but with false where
// that one refuses, and also rules out a chest already claimed.
bool IsTeamChestDue(const Call& call) {
    const std::optional<PlayerTeam> team = TeamOf(call);
    const std::optional<EventRun> run = RunOn(call, kTeamChest);
    if (!team || !run || call.now > run->rewardEndDt) {
        return false;
    }
    const std::optional<TeamChestUserData> record = call.Load<TeamChestUserData>(kTeamChestRecord, run->eventSeq);
    // No record counts as not claimed, so a player who added no stars can still have a chest due.
    const bool isClaimed = record && record->rewardCompleted == "Y";
    // The claim is tested first, which spares loading every member's record once the chest is
    // claimed.
    return !isClaimed && TeamStars<TeamChestUserData>(call, kTeamChestRecord, *run, *team) >= kTargetStar;
}

std::optional<PlayerTeam> TeamOf(const Call& call) {
    const std::optional<TeamSummary> summary = JoinedTeam(call);
    if (!summary) {
        return std::nullopt;
    }
    // The summary is taken as it stands, so its memberCnt may differ from the number of members
    // gathered below.
    PlayerTeam team{*summary};
    for (const MemberData& member : MembersOf(call, summary->teamSeq)) {
        // Members not allowed in yet are left out, and so add no stars and appear in no member
        // list.
        if (member.allowJoin == "Y") {
            team.members.push_back({member.userSeq, member.nickname, member.userLv, member.grade, member.allowJoin});
        }
    }
    return team;
}

static void AddTeamEventHandlers(Backend& backend) {
    using enum FrizoAPI;
    backend.On(EventUpdateTeamTournament, UpdateTeamRace);
    backend.On(EventTeamTournamentResult, TeamRaceResult);
    backend.On(EventTeamTournamentReward, TeamRaceReward);
    backend.On(EventUpdateTeamChest, UpdateTeamChest);
    backend.On(EventTeamChestResult, TeamChestResult);
    backend.On(EventTeamChestReward, TeamChestReward);
}

const Backend::Feature kTeamEventFeature{"", AddTeamEventHandlers};

}  // namespace frizo::local_server
