#include "game/analytics/firebase_manager.h"
#include "game/analytics/tarvolin_analytics_manager.h"
#include "game/foundation/save/save_local_util.h"
#include "platform/analytics/desktop_analytics.h"
#include "support/game_test.h"

namespace frizo {
namespace {

using platform::DesktopAnalytics;

class AnalyticsTest : public GameTest {
  protected:
    static DesktopAnalytics::Line Last() { return DesktopAnalytics::ReadEvents().back(); }
    static LogValue LastValue(const std::string& name) { return Last().parameters.at(name); }
};

TEST_F(AnalyticsTest, CustomEventsNeedThePassedCheckAndAValueThatCanBeSent) {
    auto& services = static_cast<DesktopAnalytics&>(Use<platform::AnalyticsServices>());
    services.status = DesktopAnalytics::DependencyStatus::Unavailable;
    runtime.Step();
    FrizoFirebaseManager::LogCustomEvent("TooEarly", {{"Touch", 1}});
    EXPECT_EQ(Last().event, "Login");

    services.status = DesktopAnalytics::DependencyStatus::Available;
    FrizoFirebaseManager::Instance()->CheckFirebaseVersion();
    runtime.Step();
    FrizoFirebaseManager::LogCustomEvent("OnlyAFlag", {{"On", true}});
    EXPECT_EQ(Last().event, "app_open");

    FrizoFirebaseManager::Instance()->SetCustomerID("7");
    Player().GoodsInfo.AddUserGoods(eGoodsType_GAME_PUNCH, 2);
    FrizoFirebaseManager::LogCustomEvent("Level", WithUserInfo({{"Play", 1}}));
    EXPECT_EQ(Last().user, "7");
    EXPECT_EQ(Last().parameters.size(), 17);
    EXPECT_EQ(LastValue("UserInfo_Car"), LogValue(2));
}

TEST_F(AnalyticsTest, AChangeOfGoodsIsCountedBeforeItIsReported) {
    Player().GoodsInfo.ConsumeGoods(eGoodsType_GOLD, 5, "Continue");
    Player().GoodsInfo.AddUserGoods(eGoodsType_STAR, 3);
    EXPECT_EQ(Last().event, "CURRENCY_SOFT_SPENT");
    EXPECT_EQ(LastValue("total_coins_spent"), LogValue(5));
    EXPECT_EQ(LastValue("current_coins"), LogValue(195));
    EXPECT_EQ(LastValue("isFree"), LogValue(true));

    FrizoLogInfo& totals = Player().AnalyticsInfo;
    totals.AddUserAnalytics(STAR_GAIN, INT_MIN);
    totals.LoadLocalAnalytics();
    EXPECT_EQ(totals.GetUserAnalytics(STAR_GAIN), INT_MAX);
}

TEST_F(AnalyticsTest, ALevelReportsBoostersSinglyAndItemsTogether) {
    const auto report = [](const OrderedMap<eGoodsType, int>& used) {
        TarvolinAnalyticsManager::Instance()->LogEvent_GAME_LEVEL_COMPLETED(3, 20, "completed", 2, 900, used, 60, 0, 4);
    };
    report({{eGoodsType_GAME_HAMMER, 1}, {eGoodsType_GAME_SHUFFLE, 2}});
    EXPECT_EQ(LastValue("boosters_used"), LogValue(3));
    report({{eGoodsType_BOOSTER_FIREWORK, 1}});
    EXPECT_EQ(LastValue("rockets_used"), LogValue(1));
    EXPECT_FALSE(Last().parameters.contains("boosters_used"));
}

}  // namespace
}  // namespace frizo
