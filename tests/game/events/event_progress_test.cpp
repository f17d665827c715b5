/*
 * Follows stars, trophies, hunt wins and checkmate claims from a reported win to the request that
 * carries them and to the records the player keeps. A test loads the schedule with Fetch, queues
 * the server's next answers or faults, then reports wins through the event manager and reads back
 * what was sent and stored. An answer has to be queued before the call that uses it. Airplane mode
 * and the clock moved by GoTo decide whether a win is sent, recorded for later or left out.
 */
#include "game/events/event_test.h"
#include "game/teams/interaction_manager.h"

namespace frizo {
namespace {

using enum FrizoAPI;
using FlyIn = FrizoUILobbyItemGet::eRewardType;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

class EventProgressTest : public EventTest {
  protected:
    EventProgressTest() { FrizoInteractionManager::Instance()->myTeam = FrizoTeam{.allowJoin = "Y"}; }

    // Reports one win to all three star events without settling, so a test sees what the calls
    // themselves have sent or recorded.
    void WinStars(int stars) {
        events->TeamChestUpdate(kLevel, stars);
        events->TeamRaceUpdate(kLevel, stars);
        events->StarRaceUpdate(kLevel, stars);
    }
};

TEST_F(EventProgressTest, StarsReachEachEventAndItsAnswerIsKept) {
    Fetch();
    Answer(EventUpdateTeamChest, TeamChestUpdateResponse{.teamStar = 50, .targetStar = 50});
    Answer(EventUpdateTeamTournament, TeamRaceUpdateResponse{.teamRank = 4});
    Answer(EventUpdateStarTournament, StarRaceUpdateResponse{.userStar = 3, .userRank = 9});
    // This later schedule still holds 0 stars for the race. The 3 from the update's answer must
    // outlast RefreshStarRace, or a stale count would replace the newer one.
    schedule.userStarTournament = {{.eventSeq = kStarRace, .userStar = 0}};
    Answer(EventFetchAll, schedule);
    WinStars(3);

    EXPECT_THAT(Sent<StarUpdateParameter>(EventUpdateStarTournament), ElementsAre(testing::FieldsAre(kStarRace, 3)));
    EXPECT_THAT(Sent<StarUpdateParameter>(EventUpdateTeamTournament), ElementsAre(testing::FieldsAre(kTeamRace, 3)));
    // The key ends in the run's number: kLeague is 11, so kStarRace is 12 and kTeamRace 13.
    EXPECT_EQ(FrizoSaveLocalUtil::GetValue("STAR_RACE_LOCALRANK_12", 0), 9);
    EXPECT_EQ(FrizoSaveLocalUtil::GetValue("TEAM_RACE_LOCALRANK_13", 0), 4);
    events->RefreshStarRace();
    EXPECT_EQ(events->userStarTournament.value().userStar, 3);
    for (const FlyIn flyIn : {FlyIn::StarRace, FlyIn::TeamRace, FlyIn::TeamChest}) {
        EXPECT_TRUE(FrizoUILobbyItemGet::ContainQueue(flyIn));
    }

    // The chest's first answer had 50 of 50 stars, so this second win must not send another
    // request for it.
    WinStars(1);
    EXPECT_THAT(Sent(EventUpdateTeamChest), SizeIs(1)) << "the chest is full";
}

TEST_F(EventProgressTest, TeamEventsTakeNoStarsFromThoseWhoMayNotCollect) {
    // The chest's own collectable flag stays "Y" from EventTest, so its silence comes from the
    // changes made here. The star race, which is no team event, still sends its request.
    schedule.teamTournamentCollectableStar = "N";
    FrizoInteractionManager::Instance()->myTeam->allowJoin = "N";
    Fetch();
    WinStars(2);
    EXPECT_THAT(Sent(EventUpdateTeamTournament), IsEmpty());
    EXPECT_THAT(Sent(EventUpdateTeamChest), IsEmpty());
    EXPECT_THAT(Sent(EventUpdateStarTournament), SizeIs(1));
}

TEST_F(EventProgressTest, OfflineWinsAreRecordedUntilThePlayTimeEnds) {
    Fetch();
    FrizoConnectionState::SetAirplaneMode(true);
    // Read before the update moves the league to level 1, because the offline record must hold the
    // stage that was just played.
    const int stage = league.GetNowChampionsLeagueStageIndex();
    events->ChampionsLeagueUpdate(1);
    WinStars(3);
    // The play time ends at exactly two hours. One millisecond earlier still counts, giving 3 + 2
    // = 5, while the star won on the hour is left out.
    GoTo(2 * kHourMs - 1);
    WinStars(2);
    GoTo(2 * kHourMs);
    WinStars(1);

    const UserOfflineData& offline = Player().userOfflineData;
    EXPECT_THAT(offline.UserOfflineStarRace, testing::FieldsAre(kStarRace, 5, true));
    EXPECT_THAT(offline.UserOfflineTeamRace, testing::FieldsAre(kTeamRace, 5, true));
    EXPECT_THAT(offline.UserOfflineTeamChest, testing::FieldsAre(kChest, 5, true));
    EXPECT_THAT(offline.UserOfflineChampionsLeague, testing::FieldsAre(kLeague, 1, stage, true));
    EXPECT_EQ(league.nChampionLeagueLevel, 1);
    EXPECT_FALSE(events->TreasurehuntUpdate(kLevel));
}

TEST_F(EventProgressTest, OfflineStarsAreResentUntilTakenOrRefused) {
    Fetch();
    FrizoUserInfoManager& player = *FrizoUserInfoManager::Instance();
    FrizoConnectionState::SetAirplaneMode(true);
    WinStars(3);
    player.SyncData();
    FrizoConnectionState::SetAirplaneMode(false);

    Answer(EventUpdateStarTournament, StarRaceUpdateResponse());
    Refuse(EventUpdateTeamTournament, ErrorType::NOT_EVENT_PERIOD);
    // A 404 is no verdict on the stars, so they stay recorded. The chest is sent at the first
    // start, again at the second, and no more at the third, which makes two requests.
    Fail(ServerFault::Kind::HttpStatus, EventUpdateTeamChest, {}, 404);
    for (int start = 0; start < 3; ++start) {
        // Loading before each sync stands for a new start, so what is resent depends on what was
        // saved and not on what is still in memory.
        player.LoadLocalData();
        player.SyncData();
        Settle();
    }
    EXPECT_THAT(Sent(EventUpdateStarTournament), SizeIs(1));
    EXPECT_THAT(Sent(EventUpdateTeamTournament), SizeIs(1));
    EXPECT_THAT(Sent(EventUpdateTeamChest), SizeIs(2));
}

TEST_F(EventProgressTest, LeagueIsJoinedOnceAndReshuffledAfterAFullPass) {
    Fetch();
    const std::vector<int> pool = league.lChampionsLeagueID;
    const int size = static_cast<int>(pool.size());
    int joins = 0;
    Answer(EventUpdateChampsLeague, ChampionsLeagueUpdateResponse{.userRank = 8});
    events->JoinChampionsLeague([&] { ++joins; });
    Settle();
    // No Settle follows, so a player who has already joined must get the callback at once. The
    // list of requests below shows that no second join is sent.
    events->JoinChampionsLeague([&] { ++joins; });
    EXPECT_EQ(joins, 2);

    league.nChampionLeagueLevel = size - 1;
    // The level already has this value, so the update must send nothing. Only the join with 0
    // trophies and the last win with size trophies appear below.
    events->ChampionsLeagueUpdate(size - 1);
    Answer(EventUpdateChampsLeague, ChampionsLeagueUpdateResponse{1, pool.back(), size});
    events->ChampionsLeagueUpdate(size);
    EXPECT_THAT(
        Sent<ChampionsLeagueUpdateParameter>(EventUpdateChampsLeague),
        ElementsAre(testing::FieldsAre(kLeague, pool.front(), 0), testing::FieldsAre(kLeague, pool.back(), size)));
    EXPECT_NE(league.lChampionsLeagueID, pool);
    // Setting the event up again after the reshuffle must not put the level back to 0.
    events->SetChampionsLeagueEvent(start);
    EXPECT_EQ(league.nChampionLeagueLevel, size);
}

TEST_F(EventProgressTest, TreasureHuntCountsAnsweredWinsUpToTwenty) {
    Fetch();
    UserTreasurehunt& hunt = Player().userTreasureHunt;
    hunt = {.eventSeq = kHunt, .progressValue = 18, .rewardCompleted = "N"};
    GoTo(2 * kHourMs);
    Refuse(TreasurehuntSync);
    // The refused first win leaves the count at 18, and the second, which is answered, raises it
    // to 19.
    for (const int expected : {18, 19}) {
        EXPECT_TRUE(events->TreasurehuntUpdate(kLevel));
        Settle();
        EXPECT_EQ(hunt.progressValue, expected);
    }

    hunt = {};  // As after a start without network.
    EXPECT_TRUE(events->TreasurehuntUpdate(kLevel));
    EXPECT_EQ(Sent<TreasurehuntSyncParam>(TreasurehuntSync).back().progressValue, 20);
    EXPECT_FALSE(events->TreasurehuntUpdate(kLevel));
}

TEST_F(EventProgressTest, CheckmateIsRewardedOnceAndAFailedClaimCanBeRepeated) {
    Fetch();
    int rewards = 0;
    // Both claims are made before Settle, so one answered round may pay only one of them.
    const auto winTwice = [&] {
        events->CheckMateSync([&] { ++rewards; });
        events->CheckMateSync([&] { ++rewards; });
        Settle();
    };
    Refuse(UsergameCheckmateSync);
    winTwice();
    EXPECT_EQ(rewards, 0);
    winTwice();
    winTwice();
    EXPECT_EQ(rewards, 1);
    EXPECT_THAT(Sent<CheckMateSyncParam>(UsergameCheckmateSync).back().userCheckmates,
                ElementsAre(Field(&UserCheckMates::rewardCompleted, "Y")));

    // As after a start whose fetch failed.
    Player().userCheckMates.clear();
    Player().fetchedCheckMateSeq = 0;
    Refuse(UsergameCheckmateFetch);
    // With the record gone and its fetch refused, nothing tells whether the reward was taken, so
    // neither claim may pay.
    winTwice();
    EXPECT_EQ(rewards, 1);
}

}  // namespace
}  // namespace frizo
