/*
 * Checks the game's own events on both of their ways out: custom events through
 * FrizoFirebaseManager, read back from DesktopAnalytics, and the publisher's events through
 * TarvolinAnalyticsManager, read back with SentEvents. The tests change the player's goods or
 * report a level and then look at the newest record, so the order of actions matters. Tests of
 * publisher events first call StartPublisher, so that the module's opening events are out of the
 * way.
 */
#include <gmock/gmock.h>

#include "game/analytics/firebase_manager.h"
#include "game/analytics/tarvolin_analytics_manager.h"
#include "game/foundation/save/save_local_util.h"
#include "platform/analytics/cloud_messaging.h"
#include "platform/analytics/desktop_analytics.h"
#include "support/game_test.h"
#include "support/sent_analytics.h"

namespace frizo {
namespace {

using platform::DesktopAnalytics;
using testing::HasSubstr;
using testing::Not;

class AnalyticsTest : public GameTest {
  protected:
    // Reads the newest event anew on each call, so it must be used before anything else is logged.
    static DesktopAnalytics::Line Last() { return DesktopAnalytics::ReadEvents().back(); }
    static LogValue LastValue(const std::string& name) { return Last().parameters.at(name); }
    // Once the publisher's module has started and its first events have left.
    void StartPublisher() { runtime.StepFor(0.5f); }
    static nlohmann::json LastSent(const std::string& name) { return SentEvents().back().properties.at(name); }
};

TEST_F(AnalyticsTest, CustomEventsNeedThePassedCheckAndAValueThatCanBeSent) {
    // The cast reaches the desktop service's status field, which lets the test decide what the
    // dependency check will find.
    auto& services = static_cast<DesktopAnalytics&>(Use<platform::AnalyticsServices>());
    services.status = DesktopAnalytics::DependencyStatus::UnavailableUpdateRequired;
    runtime.Step();
    FrizoFirebaseManager::LogCustomEvent("TooEarly", {{"Touch", 1}});
    EXPECT_TRUE(DesktopAnalytics::ReadEvents().empty());

    services.status = DesktopAnalytics::DependencyStatus::Available;
    // Changing the status alone is not enough: the check has to run again, and a frame has to
    // pass, before events are accepted.
    FrizoFirebaseManager::Instance()->CheckFirebaseVersion();
    runtime.Step();
    FrizoFirebaseManager::LogCustomEvent("OnlyAFlag", {{"On", true}});
    // An event whose only value is a flag is not sent, so the newest line is still the one from
    // the start.
    EXPECT_EQ(Last().event, "app_open");

    FrizoFirebaseManager::Instance()->SetCustomerID("7");
    Player().GoodsInfo.AddUserGoods(eGoodsType_GAME_PUNCH, 2);
    FrizoFirebaseManager::LogCustomEvent("Level", WithUserInfo({{"Play", 1}}));
    EXPECT_EQ(Last().user, "7");
    // WithUserInfo adds 16 parameters to the one given here. UserInfo_Car has the value 2, the
    // number of punches just added.
    EXPECT_EQ(Last().parameters.size(), 17);
    EXPECT_EQ(LastValue("UserInfo_Car"), LogValue(2));
}

// A failed check names what the device lacks, and the push token's arrival leaves a line that does not give it away.
TEST_F(AnalyticsTest, TheLogNamesAFailedCheckAndTheTokensArrivalButNotTheToken) {
    auto& services = static_cast<DesktopAnalytics&>(Use<platform::AnalyticsServices>());
    // Read in advance, so that the log can be searched for the token itself at the end.
    const std::string token = static_cast<platform::DesktopCloudMessaging&>(Use<platform::CloudMessaging>()).token;
    testing::internal::CaptureStderr();
    services.status = DesktopAnalytics::DependencyStatus::UnavailableMissing;
    FrizoFirebaseManager::Instance()->CheckFirebaseVersion();
    runtime.Step();
    services.status = DesktopAnalytics::DependencyStatus::Available;
    FrizoFirebaseManager::Instance()->CheckFirebaseVersion();
    runtime.StepFor(0.1f);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, HasSubstr("[error] Could not resolve all Firebase dependencies: UnavailableMissing\n"));
    EXPECT_THAT(log, HasSubstr("[warning] [FCM]Registration token received\n"));
    EXPECT_THAT(log, Not(HasSubstr(token)));
}

TEST_F(AnalyticsTest, AChangeOfGoodsIsCountedBeforeItIsReported) {
    StartPublisher();
    Player().GoodsInfo.ConsumeGoods(eGoodsType_GOLD, 5, "Continue");
    Player().GoodsInfo.AddUserGoods(eGoodsType_STAR, 3);
    EXPECT_EQ(SentEvents().back().name, "CURRENCY_SOFT_SPENT");
    EXPECT_EQ(LastSent("total_coins_spent"), 5);
    // The player starts with 200 gold. Both the total spent and the remaining amount already
    // include this purchase when the event goes out, and the stars gained afterwards send no
    // publisher event.
    EXPECT_EQ(LastSent("current_coins"), 195);
    EXPECT_EQ(LastSent("isFree"), true);

    FrizoLogInfo& totals = Player().AnalyticsInfo;
    // Adding INT_MIN and loading the totals again must give the largest count, not a negative one.
    totals.AddUserAnalytics(STAR_GAIN, INT_MIN);
    totals.LoadLocalAnalytics();
    EXPECT_EQ(totals.GetUserAnalytics(STAR_GAIN), INT_MAX);
}

TEST_F(AnalyticsTest, ALevelReportsBoostersSinglyAndItemsTogether) {
    StartPublisher();
    const auto report = [](const OrderedMap<eGoodsType, int>& used) {
        TarvolinAnalyticsManager::Instance()->LogEvent_GAME_LEVEL_COMPLETED(3, 20, "completed", 2, 900, used, 60, 0, 4);
    };
    // The hammer and the two shuffles are added up under "boosters_used", 1 + 2 = 3. A firework is
    // counted under a property of its own and leaves that sum out.
    report({{eGoodsType_GAME_HAMMER, 1}, {eGoodsType_GAME_SHUFFLE, 2}});
    EXPECT_EQ(LastSent("boosters_used"), 3);
    report({{eGoodsType_BOOSTER_FIREWORK, 1}});
    EXPECT_EQ(LastSent("rockets_used"), 1);
    EXPECT_FALSE(SentEvents().back().properties.contains("boosters_used"));
}

}  // namespace
}  // namespace frizo
