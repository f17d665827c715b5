/*
 * Checks how timed boosts add up, restart and run out. One test works on free-standing boost
 * records, the other on the player's own record, which expires in a runtime step after the wall
 * clock has been moved. A second record loaded from local storage then has to agree with the
 * first.
 */
#include "game/server/sync_time_manager.h"
#include "support/game_test.h"

namespace frizo {
namespace {

using TimedBoostsTest = GameTest;

constexpr double kMinute = 60;
constexpr double kHour = 3600;

double SecondsLeft(const FrizoUserExpireInfo& boosts) {
    return TotalSeconds(boosts.GetRemainInfiniteHeart());
}

TEST_F(TimedBoostsTest, InfiniteHeartsAddUpToADayAtMost) {
    struct Case {
        double left, gift, expected;
    };
    for (const Case c : {Case{10 * kMinute, 30 * kMinute, 40 * kMinute}, Case{12 * kHour, 24 * kHour, 24 * kHour},
                         Case{0, 30 * kMinute, 30 * kMinute}}) {
        FrizoUserExpireInfo boosts;
        // Zero left stands for a boost that was never started, so the first grant is left out
        // rather than made with zero seconds.
        if (c.left > 0) {
            boosts.SetInfiniteHeart(true, c.left);
        }
        boosts.SetInfiniteHeart(true, c.gift);
        EXPECT_NEAR(SecondsLeft(boosts), c.expected, 1) << c.left << " + " << c.gift;
    }
}

TEST_F(TimedBoostsTest, APassBoughtWhileOneRunsStartsAfreshAndBothEndOnceTheirTimeHasPassed) {
    FrizoUserExpireInfo& boosts = Player().userExpireInfo;
    boosts.SetExtraCoin(true, 10 * 86400);
    boosts.SetExtraCoin(true, 30 * 86400);
    EXPECT_NEAR(TotalSeconds(boosts.GetRemainExtraCoin()), 30 * 86400, 1);

    boosts.SetInfiniteHeart(true, 30);
    // The shift is in milliseconds, the boost above in seconds: 31 s passes the 30 s of hearts and
    // hardly touches the 30-day pass.
    Time::ShiftWallClock(31'000);
    runtime.Step();
    EXPECT_FALSE(boosts.isInfiniteHeart);
    EXPECT_EQ(boosts.heartExpireDt, 0);
    EXPECT_TRUE(boosts.isExtraCoin);

    // What was saved comes back as it was.
    FrizoUserExpireInfo loaded;
    loaded.LoadLocalExpireInfo();
    EXPECT_FALSE(loaded.isInfiniteHeart);
    EXPECT_EQ(loaded.extraCoinExpireDt, boosts.extraCoinExpireDt);
}

}  // namespace
}  // namespace frizo
