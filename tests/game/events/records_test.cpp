/*
 * Exercises the player's feature records without a server: daily missions, the star safe, the
 * league's stage order, offline stars and the queues of lobby rewards. The tests call the records
 * directly and move the wall clock to cross days and offers. Daily mission counts depend on the
 * day, so the clock is moved first and the record refreshed or loaded after it. The saved forms
 * are checked by loading them again or by comparing the JSON text.
 */
#include "game/player/shop/hearts/lobby_count_indicator.h"
#include "game/player/wallet/lobby_item_get.h"
#include "game/server/sync_time_manager.h"
#include "support/game_test.h"

namespace frizo {
namespace {

using namespace std::chrono_literals;

class FeatureRecordsTest : public GameTest {
  protected:
    static constexpr int kStage = 40;

    // Moves on from the current time, so calls add up: 23 hours and then 2 make 25.
    static void Pass(TimeSpan time) { Time::ShiftWallClock(time.count()); }

    // Walks on by at most seven days until the wanted mission comes up, then refreshes the record
    // so that counting starts on that day. A failed ASSERT here leaves only this helper and not
    // the test that called it.
    void GoToDayOf(eDailyMissionType type) {
        for (int day = 0; day < 7 && mission.GetCurrentMissionType() != type; ++day) {
            Pass(24h);
        }
        ASSERT_EQ(mission.GetCurrentMissionType(), type);
        mission.RefreshEventDay();
    }

    // Returns the day's figure.
    int Win(int stage, int movesLeft, int stars) {
        // Win starts the stage itself, so a stage that was started before is on its second try by
        // now.
        mission.StartStage(stage);
        mission.SetMissionCount(stage, movesLeft, stars);
        mission.ApplyMissionCount();
        return mission.missionCurrentFigure;
    }

    FrizoDailyMissionInfo& mission = Player().dailyMissionInfo;
};

TEST_F(FeatureRecordsTest, AWinCountsByTheDaysMission) {
    GoToDayOf(eDailyMissionType::WinFirstTry);
    // This start uses up the first try: the Win below starts stage 40 again and counts 0, while
    // stage 41 is new and counts 1.
    mission.StartStage(kStage);
    EXPECT_TRUE(mission.AbleMission(kStage));
    EXPECT_EQ(Win(kStage, 0, 1), 0);
    EXPECT_FALSE(mission.AbleMission(kStage));
    EXPECT_EQ(Win(kStage + 1, 0, 1), 1);

    GoToDayOf(eDailyMissionType::Count3StarClear);
    EXPECT_EQ(Win(kStage, 0, 2), 0);
    EXPECT_EQ(Win(2, 0, 3), 0);
    EXPECT_EQ(Win(kStage, 0, 3), 1);

    GoToDayOf(eDailyMissionType::CollectRemainingMove);
    const int target = mission.missionMaxFigure;
    // One short of the target, so the next 7 moves give target - 1 + 7 = target + 6. The figure is
    // not cut to the target, but a further win adds nothing.
    Win(kStage, target - 1, 1);
    EXPECT_EQ(Win(kStage, 7, 1), target + 6);
    EXPECT_EQ(Win(kStage, 7, 1), target + 6);
}

TEST_F(FeatureRecordsTest, AMissionLoadedOnANewDayKeepsThatDaysProgress) {
    mission.ServerSync(ServerSyncTimeManager::Today(), true, 1, 9);
    Pass(24h);
    // The record now belongs to yesterday, so loading must leave a mission that is valid today.
    // The second load, on the same day, must keep the 1 counted in between.
    mission.LoadInfo();
    EXPECT_TRUE(mission.CheckDataIsValid());
    mission.IncreaseMissionCount();
    EXPECT_TRUE(mission.ApplyMissionCount());
    mission.SaveInfo();
    mission.LoadInfo();
    EXPECT_EQ(mission.missionCurrentFigure, 1);
}

TEST_F(FeatureRecordsTest, AFullStarSafeIsOnOfferForADay) {
    FrizoStarSafeInfo safe{.coinAmount = 980};
    EXPECT_TRUE(safe.IsAvailable());
    EXPECT_TRUE(safe.Fill(3));
    // The amount stops at the safe's limit of 1000, and from then on the day's offer runs: open
    // after 23 hours, over after 25.
    EXPECT_EQ(safe.coinAmount, 1000);
    Pass(23h);
    EXPECT_FALSE(safe.Fill(3));
    EXPECT_TRUE(safe.IsAvailable());
    Pass(2h);
    EXPECT_FALSE(safe.IsAvailable());
}

TEST_F(FeatureRecordsTest, TheLeaguesOrderLastsForOneRun) {
    FrizoChampionsLeagueInfo league;
    league.SetChampionsLeaguePool(7, {1, 2, 3, 4, 5});
    FrizoChampionsLeagueInfo restarted;
    restarted.LoadChampionsLeaguePool(7);
    // The argument is a level and not the run. Level 7 goes round a pool of five and lands on
    // index 7 % 5 = 2.
    EXPECT_EQ(restarted.GetChampionsLeagueStageIndex(7), league.lChampionsLeagueID[2]);

    FrizoChampionsLeagueInfo later;
    // Loading for run 8 finds an order that is not its own and discards it, so asking for run 7
    // afterwards gives nothing.
    later.LoadChampionsLeaguePool(8);
    later.LoadChampionsLeaguePool(7);
    EXPECT_TRUE(later.lChampionsLeagueID.empty());
}

TEST_F(FeatureRecordsTest, OfflineStarsAddUpWithinARunAndKeepTheirSavedForm) {
    UserOfflineData data;
    data.UserOfflineStarRace.Set(40, 9);
    // A new run replaces the 9 stars of run 40. The next call is for the same run and adds up, 3 +
    // 2 = 5.
    data.UserOfflineStarRace.Set(41, 3);
    data.UserOfflineStarRace.Set(41, 2);
    EXPECT_EQ(data.ToJson(),
              R"({"UserOfflineChampionsLeague":{"eventSeq":0,"userTrophy":0,"userStage":0,"isChanged":false},)"
              R"("UserOfflineStarRace":{"eventSeq":41,"amount":5,"isChanged":true},)"
              R"("UserOfflineTeamRace":{"eventSeq":0,"amount":0,"isChanged":false},)"
              R"("UserOfflineTeamChest":{"eventSeq":0,"amount":0,"isChanged":false},"isChanged":true})");
}

TEST_F(FeatureRecordsTest, EachKindOfRewardWaitsOnceInItsQueue) {
    using Rewards = FrizoUILobbyItemGet;
    using enum Rewards::eRewardType;
    Player().ChampionsLeagueInfo.bIsChampionsLeague = true;
    Rewards::EnqueueReward(eGoodsType_GOLD_FREE, 200, 30);
    Rewards::EnqueueReward(eGoodsType_GOLD_PAID, 230, 5);
    Rewards::EnqueueReward(eGoodsType_BOOSTER_BOMB, 0, 1);
    Rewards::EnqueueReward(eGoodsType_GAME_IRON, 0, 1);
    Rewards::EnqueueReward(eGoodsType_HEART_KEEP, 0, 1);
    Rewards::EnqueueReward(Star, 3, 0, 0);

    const Rewards::Queue& queue = Rewards::GetRewardQueue();
    // The two kinds of gold share one entry, which keeps the first grant's rise of 30. The star
    // waits in the priority queue and is not counted here.
    ASSERT_EQ(queue.size(), 3);
    EXPECT_EQ(queue[0].Second.Add, 30);
    EXPECT_EQ(queue[1].First, Item_2003);
    EXPECT_EQ(queue[1].Second.Key, 1);
    EXPECT_EQ(Rewards::GetRewardPriorityQueue().size(), 1);
    EXPECT_TRUE(FrizoLobbyCountIndicator().IsPause());
}

}  // namespace
}  // namespace frizo
