/*
 * Checks what a finished stage passes on to the rest of the game: the analytics log, the crown,
 * the star safe, the races and the daily mission. The tests set the player's or the event's data,
 * play a stage that one tap wins, and then look at the stored or logged outcome. Saved values are
 * loaded into new objects, so that a change made in memory alone does not pass. Since the player's
 * data lasts through a test, two wins in a row show where a limit takes hold.
 */
#include "game/analytics/firebase_manager.h"
#include "game/events/event_manager.h"
#include "game/player/wallet/lobby_item_get.h"
#include "game/server/sync_time_manager.h"
#include "game/teams/interaction_manager.h"
#include "platform/analytics/desktop_analytics.h"
#include "support/stage_test.h"

namespace frizo {
namespace {

using platform::DesktopAnalytics;
using testing::IsSupersetOf;

constexpr int kLevel = 40;  // Every feature that counts wins is open.
constexpr Point kPair{1, 9};

class StageResultTest : public StageTest {
  protected:
    StageResultTest() { runtime.Step(); }

    // One tap on kPair wins it, with three stars.
    void PlayEasyStage() {
        // The pair scores 20, far above the thresholds of 1, 2 and 3, which secures the three
        // stars that later sums build on.
        LayFullBoard();
        PlanGoal(eBlockType_ORANGE, 2);
        plan.stageInfo.turn = 2;
        plan.stageInfo.nStarGetScore = {1, 2, 3};
        Play(kLevel);
    }

    // A failed ASSERT leaves this helper but not the test that called it, so the checks after a
    // lost stage still run and may fail as well.
    void Win() {
        PlayEasyStage();
        Move(kPair);
        ASSERT_TRUE(Game().bIsSuccess);
    }

    // The parameters of the last event of that name.
    static std::map<std::string, LogValue> Logged(std::string_view event) {
        // A later event replaces an earlier one, and a name that was not logged gives an empty
        // map. A check that a parameter is absent therefore passes for a missing event too, unless
        // another check has found that event.
        std::map<std::string, LogValue> parameters;
        for (const DesktopAnalytics::Line& line : DesktopAnalytics::ReadEvents()) {
            if (line.event == event) {
                parameters = {line.parameters.begin(), line.parameters.end()};
            }
        }
        return parameters;
    }

    // Further parameters in the event are allowed, so a new one does not break these tests.
    static auto Holds(std::map<std::string, LogValue> expected) { return IsSupersetOf(expected); }

    static FrizoUserGameInfo SavedCrown() {
        FrizoUserGameInfo saved;
        saved.LoadLocalInfo();
        return saved;
    }
};

// The hammer strikes in the corner opposite the pair and costs no move. Of 2 moves, the win then
// uses 1 and leaves 1. A stage without a continue logs no PlayOn, while the lost one reports the 2
// continues set here.
TEST_F(StageResultTest, AWinAndALossAreLoggedWithTheirFigures) {
    Player().GoodsInfo.AddUserGoods(eGoodsType_GAME_HAMMER, 1);
    PlayEasyStage();
    Game().nSelectItemId = eGoodsType_GAME_HAMMER;
    Move({9, 1});
    Move(kPair);
    EXPECT_THAT(Logged("InGame"), Holds({{"Gun", 1}}));
    EXPECT_THAT(Logged("InGameSuccess"), Holds({{"Remain_Turn", 1},
                                                {"Used_Turn", 1},
                                                {"Score", Game().snUserScore},
                                                {"Star", 3},
                                                {"Level", kLevel},
                                                {"Use_eGoodsType_GAME_HAMMER", 1}}));
    EXPECT_FALSE(Logged("InGameSuccess").contains("PlayOn"));

    LayFullBoard();
    plan.stageInfo.turn = 1;
    Play(kLevel);
    Game().nContinueCount = 2;
    Move(kPair);
    EXPECT_THAT(Logged("InGameFail"), Holds({{"PlayOn", 2}, {"StartTime", Game().startTime}, {"Used_Turn", 1}}));
}

TEST_F(StageResultTest, WinsRaiseTheCrownAndFillTheStarSafeUpToTheirLimits) {
    Player().CrownRushInfo.bIsCrownOn = true;
    Player().CrownRushInfo.nCrownRushLevel = 2;
    // The safe starts exactly three stars short of full. The first win fills it, and the second
    // must add nothing and show no animation. The crown likewise goes from 2 to 3 and stays there.
    Player().starsafeInfo.coinAmount = FrizoStarSafeInfo::MAX_COIN - 3 * FrizoStarSafeInfo::COIN_PER_STAR;
    for (const bool isFirst : {true, false}) {
        Win();
        EXPECT_EQ(SavedCrown().nCrownRushLevel, 3);
        EXPECT_THAT(Logged("CrownRush"), Holds({{"GetActive", 3}, {"Level", kLevel + 1}}));
        FrizoStarSafeInfo safe;
        safe.LoadLocalStarSafeInfo();
        EXPECT_EQ(safe.state, StarSafeState::Full);
        EXPECT_EQ(safe.coinAmount, FrizoStarSafeInfo::MAX_COIN);
        EXPECT_EQ(Game().blsShowStarsafeAnim, isFirst);
    }
}

// Losing the focus in the middle of a stage already saves the forfeit, since the app may not get
// another chance to do so. The win takes it back, and quitting after that must not set it again.
TEST_F(StageResultTest, QuittingTheAppForfeitsTheCrownOnlyBeforeTheWin) {
    Player().CrownRushInfo.bIsCrownOn = true;
    Player().CrownRushInfo.nCrownRushLevel = 1;
    PlayEasyStage();
    Game().OnApplicationFocus(false);
    EXPECT_TRUE(SavedCrown().ForcedQuit);
    Move(kPair);
    EXPECT_FALSE(SavedCrown().ForcedQuit);
    Game().OnApplicationQuit();
    EXPECT_FALSE(SavedCrown().ForcedQuit);
}

TEST_F(StageResultTest, AWinsStarsGoToTheRacesAndTheTeamsOnlyForAMember) {
    const int64_t now = ServerSyncTimeManager::NowMs();
    const int64_t end = now + 3'600'000;
    // The events run for one hour from now, so both wins fall within them.
    const EventMSTInfo dates{.eventSeq = 1, .beginDt = now, .endDt = end, .rewardBeginDt = end, .rewardEndDt = end};
    auto& schedule = FrizoEventManager::Instance()->cachedData.emplace();
    FrizoEventManager::Instance()->mstStarTournament = {dates};
    schedule.mstTeamTournament = {dates};
    schedule.userTeamInfo.emplace();
    schedule.teamTournamentCollectableStar = "Y";
    Win();
    // The player joins a team between the two wins. The star race gets the stars of both, 2 x 3 =
    // 6, and the team race those of the second, 3.
    FrizoInteractionManager::Instance()->myTeam = FrizoTeam{.allowJoin = "Y"};
    Win();
    EXPECT_THAT(Player().userOfflineData.UserOfflineStarRace, testing::FieldsAre(1, 6, true));
    EXPECT_THAT(Player().userOfflineData.UserOfflineTeamRace, testing::FieldsAre(1, 3, true));
}

TEST_F(StageResultTest, ARocketCountsForTheDailyMissionOnlyInAStageThatIsWon) {
    FrizoDailyMissionInfo& mission = Player().dailyMissionInfo;
    // The type of the mission depends on the day, so the clock is moved on one day at a time, by
    // at most a week, until rockets are asked for.
    for (int day = 0; day < 7 && mission.GetCurrentMissionType() != eDailyMissionType::CreateRocket; ++day) {
        Time::ShiftWallClock(24 * 3'600'000);
    }
    mission.RefreshEventDay();
    // Five reds in a row leave a rocket, and the green pair stays untouched, so the stage is
    // neither won nor lost when the count is read.
    const auto makeRocket = [&](int stage) {
        Lay({"RRRRR GG"});
        PlanGoal(eBlockType_GREEN, 2);
        Play(stage);
        Move({1, 1});
        return mission.GetMissionCount();
    };
    EXPECT_EQ(makeRocket(10), 0) << "the mission opens at stage 11";
    EXPECT_EQ(makeRocket(11), 1);
    // Starting the stage again drops the rocket of the attempt that was not won, so the count is 1
    // and not 2. The stored figure stays 0 until the greens are cleared.
    EXPECT_EQ(makeRocket(11), 1);
    EXPECT_EQ(mission.missionCurrentFigure, 0);
    Move({7, 1});
    EXPECT_EQ(mission.missionCurrentFigure, 1);
    EXPECT_THAT(FrizoUILobbyItemGet::GetRewardPriorityQueue(), testing::SizeIs(2)) << "the stars and the mission";
}

}  // namespace
}  // namespace frizo
