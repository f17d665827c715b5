/*
 * Drives the timed events of the in-process server through the game's own calls and checks what
 * each answers before, during and after a run. The fixture plans the events relative to one start
 * time and signs in. Each test then moves the wall clock to an hour of the plan, fetches the
 * current event numbers and uses them to add scores, read rankings or claim rewards. Clock
 * position decides most outcomes, so the order of moves and calls matters: a number fetched in one
 * run is of no use once its claims have ended.
 */
#include "app/in_process_server.h"
#include "engine/core/time.h"
#include "support/server_test.h"

namespace frizo {
namespace {

using enum ErrorType;
using enum FrizoAPI;

constexpr int64_t kHourMs = 3'600'000;

// Every kind on a plan of its own: four hours of play and two of claims from the start, in runs of eight hours.
class EventServerTest : public ServerTest {
  protected:
    // The plans go in before the sign-in. EXPECT is used here because gtest's ASSERT macros return
    // from the function, which a constructor doesn't allow.
    EventServerTest() {
        for (const char* kind : {"league", "star race", "team race", "team chest", "checkmate", "treasure hunt"}) {
            EXPECT_TRUE(InProcessServer::Find()->PlanEvent({kind, start, 8 * kHourMs, 4 * kHourMs, 2 * kHourMs, 0}));
        }
        SignIn();
    }

    // The target counts from the start, and the shift is the distance from the current, already
    // shifted clock. After GoTo(kHourMs), a GoTo(3 * kHourMs) therefore moves on by about two
    // hours, not three.
    void GoTo(int64_t ms) const { Time::ShiftWallClock(start + ms - Time::WallClockMs()); }

    // value() throws when the answer carries no data, so a refused call ends the test here instead
    // of passing on an empty answer.
    EventFetchAllResponse FetchAll() { return Call<EventFetchAllResponse>(EventFetchAll).data.value(); }
    // Needs a run under way, since the league is dereferenced unchecked; call GoTo first.
    int64_t LeagueSeq() { return FetchAll().mstChampsLeague->eventSeq; }
    int64_t StarSeq() { return FetchAll().mstStarTournament.at(0).eventSeq; }

    // Hands back the whole response, so that a test can read the code of a refusal as well as the
    // data of a success.
    FrizoResponse<StarRaceUpdateResponse> AddStars(int64_t eventSeq, int amount) {
        return Call<StarRaceUpdateResponse>(EventUpdateStarTournament, StarRaceUpdateParameter{eventSeq, amount});
    }
    // The value sent before the trophies is one higher than they are: 7 trophies go out as 8 and
    // 7, and -1 as 0 and -1.
    FrizoResponse<ChampionsLeagueUpdateResponse> SetTrophies(int64_t eventSeq, int trophies) {
        return Call<ChampionsLeagueUpdateResponse>(EventUpdateChampsLeague,
                                                   ChampionsLeagueUpdateParameter{eventSeq, trophies + 1, trophies});
    }
    StarRaceResultResponse StarResult(int64_t eventSeq) {
        return Call<StarRaceResultResponse>(EventStarTournamentResult, StarRaceParameter{eventSeq}).data.value();
    }

    // An hour ahead, so that a new fixture stands before the first run. Although declared last, it
    // is set before the constructor body plans with it.
    const int64_t start = Time::WallClockMs() + kHourMs;
};

TEST_F(EventServerTest, RunsEveryKindAgainAndAgainWithAFreshNumber) {
    EXPECT_FALSE(FetchAll().mstChampsLeague) << "Nothing before the first run.";
    GoTo(kHourMs);
    const EventFetchAllResponse first = FetchAll();
    ASSERT_TRUE(first.mstChampsLeague && first.mstTeamTournament && first.mstTeamChest && first.mstCheckmate &&
                first.mstTreasureHunt);
    ASSERT_EQ(first.mstStarTournament.size(), 1u);
    // Refers into first, which keeps the first run's values to compare with after the clock has
    // moved on.
    const EventMSTInfo& league = *first.mstChampsLeague;
    EXPECT_LT(league.beginDt, league.rewardBeginDt);
    EXPECT_LE(league.rewardBeginDt, league.rewardEndDt);
    EXPECT_LE(league.rewardEndDt, league.endDt);
    // The push call must announce the same events as the fetch; comparing the JSON covers every
    // field that it writes.
    EXPECT_EQ(ToJson(Call<EventPushResponse>(EventPush).data.value()), ToJson(EventPushResponse(first)));

    // Play and claims end six hours after the start and the next run begins at eight, so hour
    // seven falls in the gap and hour nine is one hour into the second run.
    GoTo(7 * kHourMs);
    EXPECT_FALSE(FetchAll().mstChampsLeague) << "Between two runs.";
    GoTo(9 * kHourMs);
    const EventFetchAllResponse second = FetchAll();
    EXPECT_NE(second.mstChampsLeague->eventSeq, league.eventSeq);
    EXPECT_EQ(second.mstChampsLeague->beginDt, league.beginDt + 8 * kHourMs);

    // The same kind and times with a closing 2 make a second lane, which is listed beside the
    // first instead of replacing it.
    EXPECT_TRUE(InProcessServer::Find()->PlanEvent({"star race", start, 8 * kHourMs, 4 * kHourMs, 2 * kHourMs, 0, 2}));
    EXPECT_EQ(FetchAll().mstStarTournament.size(), 2u) << "The two lanes of star races overlap.";
    // Four hours of play don't fit into runs of one hour, so the plan is refused; the next is
    // refused for a kind the server doesn't know.
    EXPECT_FALSE(InProcessServer::Find()->PlanEvent({"league", start, kHourMs, 4 * kHourMs, 0, 0}));
    EXPECT_FALSE(InProcessServer::Find()->PlanEvent({"quiz", start, 8 * kHourMs, 4 * kHourMs, 0, 0}));
}

TEST_F(EventServerTest, StarRaceAddsStarsAndRanksThePlayerAmongMovingRivals) {
    GoTo(kHourMs);
    const int64_t race = StarSeq();
    EXPECT_TRUE(FetchAll().userStarTournament.empty()) << "The record begins with the first stars.";
    EXPECT_EQ(StarResult(race).userRank, 0);
    // Taken before the player has a record, so it lists rivals alone. The later list must be
    // longer by exactly one row, the player's.
    const StarRaceResultResponse early = StarResult(race);

    EXPECT_EQ(AddStars(race, 3).data->userStar, 3);
    const StarRaceUpdateResponse second = AddStars(race, 2).data.value();
    EXPECT_EQ(second.userStar, 5);
    ASSERT_EQ(FetchAll().userStarTournament.size(), 1u);
    EXPECT_EQ(FetchAll().userStarTournament[0].userStar, 5);

    GoTo(3 * kHourMs);
    const StarRaceResultResponse later = StarResult(race);
    ASSERT_EQ(later.rankList.size(), early.rankList.size() + 1);
    // Ranks count from 1, and 0 means unranked. This has to stop the test, or the next line would
    // index the list at -1.
    ASSERT_GE(later.userRank, 1);
    EXPECT_EQ(later.rankList[later.userRank - 1].userSeq, Network().userSeq);
    EXPECT_TRUE(std::ranges::is_sorted(later.rankList, std::greater{}, &StarRaceRankList::userStar));
    int earlyTotal = 0;
    int laterTotal = 0;
    for (const StarRaceRankList& row : early.rankList) {
        EXPECT_FALSE(row.nickname.empty());
        earlyTotal += row.userStar;
    }
    for (const StarRaceRankList& row : later.rankList) {
        laterTotal += row.userStar;
    }
    // The 5 are the player's own 3 + 2 stars, taken out so that the rivals' gain alone is
    // compared.
    EXPECT_GT(laterTotal - 5, earlyTotal) << "The rivals play on as the clock moves.";

    // Exactly the end of play, which already counts as reward time: the boundary belongs to the
    // later phase.
    GoTo(4 * kHourMs);
    EXPECT_EQ(AddStars(race, 3).code, NOT_EVENT_PERIOD) << "No stars count from the reward time on.";
    const std::string closing = ToJson(StarResult(race));
    GoTo(5 * kHourMs);
    EXPECT_EQ(ToJson(StarResult(race)), closing) << "Nor do the rivals' stars.";
}

TEST_F(EventServerTest, LeagueKeepsTheTrophyCountItIsSent) {
    GoTo(kHourMs);
    const int64_t league = LeagueSeq();
    EXPECT_FALSE(FetchAll().userChampsLeague);
    EXPECT_EQ(SetTrophies(league, 0).code, SUCCESS);
    ASSERT_TRUE(FetchAll().userChampsLeague) << "Joining the league makes the record.";
    // Unlike stars, trophies replace the stored count: 7 followed by 5 leaves 5, not 12, and a
    // lower number is accepted.
    EXPECT_EQ(SetTrophies(league, 7).data->userTrophy, 7);
    const ChampionsLeagueUpdateResponse answer = SetTrophies(league, 5).data.value();
    EXPECT_EQ(answer.userTrophy, 5);
    EXPECT_EQ(FetchAll().userChampsLeague->userTrophy, 5);
    EXPECT_EQ(FetchAll().userChampsLeagueRank, answer.userRank);
    const auto result =
        Call<ChampionsLeagueResultResponse>(EventChampsLeagueResult, ChampionsLeagueParameter{league}).data.value();
    EXPECT_EQ(result.rankList.at(result.userRank - 1).userSeq, Network().userSeq);
    EXPECT_EQ(SetTrophies(league, -1).code, INVALID_PARAMETER);
    EXPECT_EQ(SetTrophies(league + 1, 1).code, EVENT_NOT_FOUND);
}

// The server's own counts, which the kills hold the client's record against: a record is due in its reward time
// until it is marked.
TEST_F(EventServerTest, ARewardCallOnlyMarksTheRecordAndOnlyOnce) {
    // value() throws for a name the server has no count for, which is why the unknown "stars"
    // further down is asked of the server directly.
    const auto count = [this](std::string_view what) { return server.Count(what, network->userSeq).value(); };
    GoTo(kHourMs);
    const int64_t race = StarSeq();
    const int64_t league = LeagueSeq();
    EXPECT_EQ(Call(EventStarTournamentReward, StarRaceParameter{race}).code, NOT_EVENT_REWARD_PERIOD);
    AddStars(race, 3);
    SetTrophies(league, 2);
    EXPECT_EQ(count("star race records"), 1);
    EXPECT_EQ(count("star race due"), 0) << "Still in its play time.";
    // Hour five lies in the claim time, between the end of play at four and the end of claims at
    // six.
    GoTo(5 * kHourMs);
    FetchAll();  // The server's clock follows the game's from one frame to the next.
    EXPECT_EQ(count("star race due"), 1);
    EXPECT_EQ(count("league due"), 1);
    EXPECT_EQ(Call(EventStarTournamentReward, StarRaceParameter{race}).code, SUCCESS);
    EXPECT_EQ(count("star race due"), 0);
    EXPECT_EQ(count("star race rewarded"), 1);
    // Claiming the star race leaves the league's record unmarked; each event is claimed by itself.
    EXPECT_EQ(count("league rewarded"), 0);
    EXPECT_FALSE(server.Count("stars", network->userSeq)) << "No such count.";
    EXPECT_EQ(Call(EventStarTournamentReward, StarRaceParameter{race}).code, ALREADY_ACQUIRED_REWARD_ITEM);
    EXPECT_EQ(Call(EventChampsLeagueReward, ChampionsLeagueParameter{league}).code, SUCCESS);
    EXPECT_EQ(Call(EventChampsLeagueReward, ChampionsLeagueParameter{league}).code, ALREADY_ACQUIRED_REWARD_ITEM);
    const EventFetchAllResponse after = FetchAll();
    EXPECT_EQ(after.userStarTournament.at(0).rewardCompleted, "Y");
    EXPECT_EQ(after.userChampsLeague->rewardCompleted, "Y");
    // Claims closed at hour six, so the event is no longer found, and that answer comes even for a
    // record already marked.
    GoTo(7 * kHourMs);
    EXPECT_EQ(Call(EventChampsLeagueReward, ChampionsLeagueParameter{league}).code, EVENT_NOT_FOUND);
}

// A member of a scripted team races with team-mates who score as the clock moves, and opens the chest once the team
// has its stars.
TEST_F(EventServerTest, TeamEventsCountTheWholeTeam) {
    Call(UsergameSync, UserGameSyncParam{UserGameData{60}});
    const auto teams = Call<TeamListResponse>(TeamSearch, TeamSearchParam{"Bubble"}).data.value();
    ASSERT_FALSE(teams.teamList.empty());
    ASSERT_EQ(Call(TeamJoin, TeamParam{teams.teamList[0].teamSeq}).code, SUCCESS);
    GoTo(kHourMs);
    const EventFetchAllResponse all = FetchAll();
    ASSERT_TRUE(all.userTeamInfo);
    // Ten is the least number of members that a team race accepts, so the race calls below depend
    // on it.
    EXPECT_GE(all.userTeamInfo->memberCnt, 10);
    for (const std::string& flag : {all.teamTournamentCollectableStar, all.teamTournamentRewardableState,
                                    all.teamChestUserDataCollectableStar, all.teamChestUserDataRewardableState}) {
        EXPECT_EQ(flag, "Y");
    }
    const int64_t race = all.mstTeamTournament->eventSeq;
    const int64_t chest = all.mstTeamChest->eventSeq;
    EXPECT_GE(Call<TeamRaceUpdateResponse>(EventUpdateTeamTournament, StarUpdateParameter{race, 3}).data->teamRank, 1);
    const auto result = Call<TeamRaceResultResponse>(EventTeamTournamentResult, TeamRaceParameter{race}).data.value();
    EXPECT_EQ(result.rankList.at(result.teamRank - 1).teamSeq, all.userTeamInfo->teamSeq);
    EXPECT_TRUE(std::ranges::any_of(result.teamMemberRankList,
                                    [&](const TeamMemberRankList& m) { return m.userSeq == Network().userSeq; }));

    const auto party = Call<TeamChestResultResponse>(EventTeamChestResult, TeamChestParameter{chest}).data.value();
    EXPECT_EQ(party.targetStar, 250);
    ASSERT_TRUE(FetchAll().teamChestUserData) << "Asking for the party's result enters the player.";
    EXPECT_EQ(FetchAll().teamChestUserData->userState, "N");
    // The party is entered but its target isn't reached, so the claim is refused and must not use
    // up the reward: the same call succeeds below.
    EXPECT_EQ(Call(EventTeamChestReward, TeamChestParameter{chest}).code, REWARD_ACQUISITION_IS_IMPOSSIBLE);
    // Adds the whole target of 250 in one call, so the chest completes whatever the team-mates
    // have scored by then. The claim then works at hour one, without waiting for the end of play
    // as the star race does.
    const auto added =
        Call<TeamChestUpdateResponse>(EventUpdateTeamChest, StarUpdateParameter{chest, 250}).data.value();
    EXPECT_EQ(added.completed, "Y");
    EXPECT_EQ(Call(EventTeamChestReward, TeamChestParameter{chest}).code, SUCCESS);
    EXPECT_EQ(Call(EventTeamChestReward, TeamChestParameter{chest}).code, ALREADY_ACQUIRED_REWARD_ITEM);
}

// A team the player has just made is too small, and both adding stars and asking for the result
// are refused. The race itself is still listed, so its number can be fetched.
TEST_F(EventServerTest, ATeamRaceNeedsTenMembers) {
    Call(UsergameSync, UserGameSyncParam{UserGameData{60}});
    Call(UserSetNickname, UserNickParam{"ada"});
    Call<TeamCreateResponse>(TeamCreate, TeamCreateParam{"Just us", 5, "", "C", 0});
    GoTo(kHourMs);
    const int64_t race = FetchAll().mstTeamTournament->eventSeq;
    EXPECT_EQ(Call(EventUpdateTeamTournament, StarUpdateParameter{race, 3}).code, LACK_OF_TEAM_MEMBERS);
    EXPECT_EQ(Call(EventTeamTournamentResult, TeamRaceParameter{race}).code, LACK_OF_TEAM_MEMBERS);
}

// The events are listed for a player without a team too, which gives the calls valid numbers; the
// refusals therefore come from the missing team and not from an unknown event.
TEST_F(EventServerTest, TeamEventsNeedATeam) {
    GoTo(kHourMs);
    const EventFetchAllResponse all = FetchAll();
    EXPECT_FALSE(all.userTeamInfo);
    const StarUpdateParameter stars{all.mstTeamTournament->eventSeq, 3};
    EXPECT_EQ(Call(EventUpdateTeamTournament, stars).code, JOINED_TEAM_NOT_FOUND);
    EXPECT_EQ(Call(EventTeamChestResult, TeamChestParameter{all.mstTeamChest->eventSeq}).code, JOINED_TEAM_NOT_FOUND);
}

}  // namespace
}  // namespace frizo
