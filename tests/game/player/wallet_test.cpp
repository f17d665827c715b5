/*
 * Checks the wallet's arithmetic: spending, maximums, purchases, and hearts that refill with time.
 * Tests put counts in place with Set(), act through the wallet or the boosts, and move the wall
 * clock with Pass() where time matters. Hearts refill one per 1800 s up to 5, and several cases
 * sit right at such a limit.
 */
#include "game/foundation/tables/purchase_table.h"
#include "game/server/sync_time_manager.h"
#include "support/game_test.h"

namespace frizo {
namespace {

using namespace std::chrono_literals;

class WalletTest : public GameTest {
  protected:
    // Writes the count directly, past the maximum and the rules of adding and spending.
    void Set(eGoodsType type, int count) { wallet.GetUserGoodsInfo(type)->nCount = count; }
    int Hearts() const { return wallet.Count(eGoodsType_HEART_NOW); }

    // Only the wall clock jumps; the game sees a single ordinary frame. What depends on time must
    // therefore be worked out from the clock and not summed up from frames.
    void Pass(TimeSpan time) {
        Time::ShiftWallClock(time.count());
        runtime.Step();
    }

    FrizoGoods& wallet = Player().GoodsInfo;
    FrizoUserExpireInfo& boosts = Player().userExpireInfo;
};

// The last two cases are the edges: 200 free gold covers 150 without touching the paid, and 100 +
// 50 is just enough and leaves nothing.
TEST_F(WalletTest, GoldIsSpentFreeFirstOrNotAtAll) {
    const struct {
        int free, paid;
        bool spent;
        int freeLeft, paidLeft;
    } cases[] = {{100, 80, true, 0, 30}, {100, 40, false, 100, 40}, {200, 80, true, 50, 80}, {100, 50, true, 0, 0}};
    for (const auto& test : cases) {
        Set(eGoodsType_GOLD_FREE, test.free);
        Set(eGoodsType_GOLD_PAID, test.paid);
        EXPECT_EQ(wallet.ConsumeGoods(eGoodsType_GOLD, 150), test.spent);
        EXPECT_EQ(wallet.Count(eGoodsType_GOLD_FREE), test.freeLeft);
        EXPECT_EQ(wallet.Count(eGoodsType_GOLD_PAID), test.paidLeft);
    }
}

// A full wallet refuses a heart, but one with 4 takes 3 more and goes to 7. EvilHeartCharge()
// differs: 4 + 5 is cut to 5.
TEST_F(WalletTest, TheMaximumIsTestedOnlyBeforeAdding) {
    EXPECT_FALSE(wallet.AddUserGoods(eGoodsType_HEART_NOW, 1));
    Set(eGoodsType_HEART_NOW, 4);
    EXPECT_TRUE(wallet.AddUserGoods(eGoodsType_HEART_NOW, 3));
    EXPECT_EQ(Hearts(), 7);

    Set(eGoodsType_EVIL_HEART, 4);
    wallet.EvilHeartCharge(5);
    EXPECT_EQ(wallet.Count(eGoodsType_EVIL_HEART), 5);

    EXPECT_TRUE(wallet.AddUserGoods(eGoodsType_GOLD_FREE, INT_MAX));
    EXPECT_EQ(wallet.Count(eGoodsType_GOLD_FREE), INT_MAX);
    EXPECT_FALSE(wallet.AddUserGoods(eGoodsType_GOLD, 1));
    EXPECT_FALSE(wallet.ConsumeGoods(eGoodsType_GAME_HAMMER, 1));
}

// Gold starts 47 below INT_MAX, so adding 100 must stop there instead of overflowing. Boosters do
// pass 99. The period counts half hours: 48 of them are 24 hours.
TEST_F(WalletTest, ProductsGrantTheirGoodsAndBoosts) {
    Set(eGoodsType_GOLD_PAID, INT_MAX - 47);
    Set(eGoodsType_BOOSTER_BOMB, 99);
    wallet.GetPackage(
        {.globalID = "Bundle", .coinPaymentCount = 100, .itemPaymentCount = 2, .infiniteHeartPeriod = 48});
    EXPECT_EQ(wallet.Count(eGoodsType_GOLD_PAID), INT_MAX);
    EXPECT_EQ(wallet.Count(eGoodsType_BOOSTER_BOMB), 101);
    EXPECT_EQ(wallet.Count(eGoodsType_GAME_SHUFFLE), 2);
    EXPECT_EQ(wallet.Count(eGoodsType_STAR), 0);
    EXPECT_EQ(boosts.GetRemainInfiniteHeart(), 24h);
    EXPECT_FALSE(boosts.isExtraCoin);

    wallet.GetPackage({.globalID = "Challenge Pass"});
    EXPECT_EQ(boosts.GetRemainExtraCoin(), 30 * 24h);

    wallet.GetPackage({.globalID = "Star Safe"});
    EXPECT_EQ(wallet.Count(eGoodsType_GOLD_FREE), 1200);
    EXPECT_EQ(Player().starsafeInfo.state, StarSafeState::Purchased);
}

// A heart is due at 0, and one more for each full 1800 s after that. 1800 overdue gives 1 + 2 = 3.
// At 1e12 the count stops at 5 but the rest still counts: 1e12 leaves 1000 over, so 800 remain. At
// -5000 the wait is cut to 1800.
TEST_F(WalletTest, CatchUpCreditsAHeartForEachHalfHourBegun) {
    const struct {
        double overdue;
        int hearts;
        double remain;
    } cases[] = {{100, 2, 1700}, {1800, 3, 1800}, {7200, 5, 1800}, {1e12, 5, 800}, {-600, 1, 600}, {-5000, 1, 1800}};
    for (const auto& test : cases) {
        Set(eGoodsType_HEART_NOW, 1);
        EXPECT_EQ(wallet.HeartChargeTime(test.overdue), test.hearts > 1);
        EXPECT_EQ(Hearts(), test.hearts) << test.overdue;
        EXPECT_EQ(wallet.GetRemainTime(), test.remain) << test.overdue;
    }
}

TEST_F(WalletTest, TheHeartClockRunsOnlyBelowTheMaximum) {
    Pass(10min);
    EXPECT_EQ(wallet.GetRemainTime(), 1800);

    wallet.ConsumeGoods(eGoodsType_HEART_NOW, 2);
    // With game time standing still, the heart can only come from the wall clock.
    Time::SetScale(0);
    Pass(29min);
    EXPECT_EQ(Hearts(), 3);
    Pass(1min);
    EXPECT_EQ(Hearts(), 4);
    EXPECT_EQ(wallet.GetRemainTime(), 1800);
}

TEST_F(WalletTest, InfiniteHeartsAddUpRefuseHeartsAndEnd) {
    Set(eGoodsType_HEART_NOW, 1);
    boosts.SetInfiniteHeart(true, 600);
    boosts.SetInfiniteHeart(true, 1800);
    EXPECT_EQ(boosts.GetRemainInfiniteHeart(), 40min);
    EXPECT_FALSE(wallet.AddUserGoods(eGoodsType_HEART_NOW, 1));

    // More than 1800 s have passed, yet no heart was credited, because refilling rests while
    // hearts are infinite. The boost lasts 600 + 1800 s, so it ends at 40 minutes.
    Pass(31min);
    EXPECT_EQ(Hearts(), 1);
    EXPECT_TRUE(boosts.isInfiniteHeart);
    Pass(10min);
    EXPECT_FALSE(boosts.isInfiniteHeart);
}

// The boxes share one time stamp, so time alone may not tell them apart. No save is called here:
// AddHeartKeep() must have seen to it.
TEST_F(WalletTest, GiftHeartsOfOneMomentAllSurviveALoad) {
    wallet.AddHeartKeep(ContentType::StarRace, 2);
    wallet.AddHeartKeep(ContentType::TeamRace, 2);
    wallet.LoadLocalGoodsInfo();
    ASSERT_EQ(wallet.heartBoxes.size(), 4);
    EXPECT_EQ(wallet.heartBoxes.front().fromNickname, "StarRace");
    EXPECT_EQ(wallet.heartBoxes.back().fromNickname, "TeamRace");
}

}  // namespace
}  // namespace frizo
