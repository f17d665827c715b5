/*
 * Checks the shop from the store's price list to the goods in the player's wallet. The ShopTest
 * cases set up tables and player data directly and read the result, mostly without letting time
 * pass. PurchaseTest places real orders against the desktop store and answers its payment sheet,
 * to tell apart what was paid, what was granted and what was reported to the caller.
 */
#include "engine/scene/scenes.h"
#include "game/foundation/save/save_local_util.h"
#include "game/foundation/tables/purchase_table.h"
#include "game/player/shop/milestones/special_shop_manager.h"
#include "game/player/shop/shop_tab.h"
#include "platform/analytics/attribution.h"
#include "platform/stand_in/call_record.h"
#include "platform/store/desktop_store.h"
#include "platform/store/payment_sheet.h"
#include "support/game_test.h"
#include "support/online_game_test.h"

namespace frizo {
namespace {

using ShopTest = GameTest;

TEST_F(ShopTest, NothingIsSoldOrPricedUntilTheStoreHasAnswered) {
    FrizoIAPManager& purchases = *FrizoIAPManager::Instance();
    std::string error;
    // No step runs before the check, so the refusal must reach the callback within the call
    // itself.
    purchases.BuyProduct("Coin Handful", false, [&](bool, const std::string& text) { error = text; });
    EXPECT_EQ(error, "IAP is not initialized");
    EXPECT_EQ(purchases.GetlocalizedPriceString("Coin Handful"), "unknown");

    runtime.StepFor(0.1f);
    EXPECT_EQ(purchases.GetlocalizedPriceString("Coin Handful"), "1.99 USD");
    // An unknown product reads the same as one without a price yet, even after the store has
    // answered.
    EXPECT_EQ(purchases.GetlocalizedPriceString("No Such Thing"), "unknown");
}

TEST_F(ShopTest, RandomItemsFollowTheirWeights) {
    std::vector<SpecialProb>& probs = Table<FrizoSpecialShopTable>().probs;
    // The weights add up to 4, so a bomb is expected in one draw of four: 1000 of 4000. Chance
    // spreads that by about 27, which leaves the margin of 100 wide enough.
    probs = {{eGoodsType_BOOSTER_BOMB, 1}, {eGoodsType_GAME_IRON, 0}, {eGoodsType_GAME_HAMMER, 3}};
    auto drawn = FrizoSpecialShopManager::GetPurchasedRandomItem({.itemCount = 4000});
    EXPECT_NEAR(drawn[eGoodsType_BOOSTER_BOMB], 1000, 100);
    // The two add up to all 4000 draws, so the item of weight 0 never came and no draw was lost.
    EXPECT_EQ(drawn[eGoodsType_BOOSTER_BOMB] + drawn[eGoodsType_GAME_HAMMER], 4000);

    // With a total weight of 0 nothing can be drawn, and the result must be empty.
    probs = {{eGoodsType_BOOSTER_BOMB, 0}};
    EXPECT_TRUE(FrizoSpecialShopManager::GetPurchasedRandomItem({.itemCount = 3}).empty());
}

TEST_F(ShopTest, EveryMilestoneHasAPackThatTheStoreSells) {
    for (const int level : Table<FrizoSpecialShopTable>().dollarShopOpenLevels) {
        Player().StageInfo.nLastStageID = level;
        const SpecialShopData* const pack = FrizoSpecialShopManager::GetDollarShopInfo();
        // Has to stop the test on null, because the next line reads through the pointer.
        ASSERT_TRUE(pack) << level;
        EXPECT_TRUE(Table<FrizoPurchaseTable>().GetProductById(pack->productId)) << level;
    }
}

TEST_F(ShopTest, APacksItemsAreGrantedPastTheMaximum) {
    Player().StageInfo.nLastStageID = 17;
    // With a single item in the table each draw is a bomb, so the pack's whole itemCount lands on
    // one counter.
    Table<FrizoSpecialShopTable>().probs = {{eGoodsType_BOOSTER_BOMB, 1}};
    FrizoGoods& wallet = Player().GoodsInfo;
    // Writes the count directly, to start at the maximum.
    wallet.GetUserGoodsInfo(eGoodsType_BOOSTER_BOMB)->nCount = 99;
    wallet.GetPackage(*Table<FrizoPurchaseTable>().GetProductById("Zubly Shop"));
    EXPECT_EQ(wallet.Count(eGoodsType_BOOSTER_BOMB), 99 + FrizoSpecialShopManager::GetDollarShopInfo()->itemCount);
}

TEST_F(ShopTest, ThePassPaysForTodaysMissionUnlessAnEarlierPassHas) {
    Player().dailyMissionInfo.isRewarded = true;
    // The stored time of 5000 is compared with the argument. At 6000, which is later, the gold
    // reads 200; at 0 the mission is paid and 50 is added.
    FrizoSaveLocalUtil::SaveValue(SaveKeys::strUserDailyMissionCachedTime, int64_t{5000});
    FrizoUIShop::CheckDailyMission(6000);
    EXPECT_EQ(Player().GoodsInfo.GetGold(), 200);
    FrizoUIShop::CheckDailyMission(0);
    EXPECT_EQ(Player().GoodsInfo.GetGold(), 250);
}

class PurchaseTest : public OnlineGameTest {
  protected:
    // Places one order and answers its payment sheet. The first Settle lets the sheet appear, and
    // the second lets the answer arrive. Only successes are noted, so a cancelled or still pending
    // order leaves no entry.
    void Order(const std::string& product, bool pays) {
        FrizoIAPManager::Instance()->BuyProduct(product, false, [this, product](bool success, const std::string&) {
            if (success) {
                reportedAsBought.push_back(product);
            }
        });
        Settle();
        const auto sheet = Scenes::WorldRoot().GetComponentInChildren<platform::PaymentSheet>();
        pays ? sheet->OnClickPay() : sheet->OnClickCancel();
        Settle();
    }

    // Belongs to the fixture because a callback may still come after Order has returned, as with a
    // deferred payment.
    std::vector<std::string> reportedAsBought;
};

TEST_F(PurchaseTest, ASlowPaymentIsNotReportedAsTheSuccessOfAnotherOrder) {
    platform::DesktopStore& store = platform::DesktopStore::Get();
    store.nextOutcome = platform::DesktopStore::Outcome::Defer;
    // The player pays, but the store holds the payment back, so the order is still open when the
    // next one is placed and cancelled.
    Order("Coin Handful", true);
    Order("challangePass", false);
    store.ApproveDeferred();
    Settle();
    // The late approval does grant the gold, yet neither order is reported as a success: not the
    // cancelled pass, nor the handful whose payment came late.
    EXPECT_EQ(Player().GoodsInfo.GetGold(), 700);
    EXPECT_THAT(reportedAsBought, testing::IsEmpty());

    // A normal order afterwards is reported under its own name, so the late one has left nothing
    // in its way.
    Order("Coin Pouch", true);
    EXPECT_THAT(reportedAsBought, testing::ElementsAre("Coin Pouch"));

    // Each confirmed payment is credited to the install's attribution as revenue.
    const auto calls = platform::ReadCalls(platform::DesktopAttribution::kFileName);
    // Two payments went through, the deferred handful and the pouch. The cancelled pass must not
    // count.
    EXPECT_EQ(std::ranges::count_if(calls,
                                    [](const platform::RecordedCall& call) {
                                        return call.call == "trackEvent" &&
                                               call.args.text.find("\"token\":\"wepzab\"") != std::string::npos;
                                    }),
              2);
}

}  // namespace
}  // namespace frizo
