/*
 * Plays real stages to see how won stars reach the wallet and the lobby's priority queue. From 19
 * stars, a three-star win gives 19 + 3 = 22, past the chest's twenty, and the next win adds none.
 */
#include "game/player/wallet/lobby_item_get.h"
#include "support/stage_test.h"

namespace frizo {
namespace {

constexpr int kLevel = 40;
constexpr Point kPair{1, 9};

class StarCollectTest : public StageTest {
  protected:
    // One tap on the pair wins the stage with three stars.
    void WinWithThreeStars() {
        LayFullBoard();
        PlanGoal(eBlockType_ORANGE, 2);
        plan.stageInfo.turn = 2;
        plan.stageInfo.nStarGetScore = {1, 2, 3};
        Play(kLevel);
        Move(kPair);
    }
};

TEST_F(StarCollectTest, StarsMayPassTwentyOnceAndThenStopUntilTheChestIsOpened) {
    runtime.Step();
    Player().GoodsInfo.AddUserGoods(eGoodsType_STAR, 19);
    // The queues are static, so older entries must go before the test counts what the win adds.
    FrizoUILobbyItemGet::Clear();
    WinWithThreeStars();
    ASSERT_TRUE(Game().bIsSuccess);
    EXPECT_EQ(Player().GoodsInfo.Count(eGoodsType_STAR), 22);
    ASSERT_THAT(FrizoUILobbyItemGet::GetRewardPriorityQueue(), testing::SizeIs(1));
    EXPECT_EQ(FrizoUILobbyItemGet::GetRewardPriorityQueue().front().Second.Key, 3);

    WinWithThreeStars();
    EXPECT_EQ(Player().GoodsInfo.Count(eGoodsType_STAR), 22);
}

}  // namespace
}  // namespace frizo
