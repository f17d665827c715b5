/*
 * Fills the lobby's shop tab and handles its purchases. Start shows either fixingNow or the shop,
 * and only an open shop is filled: the pass first if it is on sale, then the other products in
 * table order. BuyProduct notes the wallet and the pass's expiry before paying, because its
 * callbacks compare with them later. Update removes the pass's cell once the pass is no longer on
 * sale.
 */
#include "game/player/shop/shop_tab.h"

#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "game/analytics/tarvolin_analytics_manager.h"
#include "game/foundation/save/save_local_util.h"
#include "game/foundation/user_permission.h"
#include "game/player/shop/iap_manager.h"
#include "game/player/shop/milestones/special_shop_table.h"
#include "game/player/shop/shop_shelf.h"
#include "game/player/user_info_manager.h"
#include "game/screens/ui_manager.h"

namespace frizo {
namespace {

bool IsPass(const IAPProduct& product) {
    return Contains(product.globalID, "Pass");
}

// The pass is offered from the unlock stage onwards, and an active isExtraCoin takes it off sale.
bool IsPassOnSale() {
    const FrizoUserInfo& player = Player();
    return player.StageInfo.nLastStageID >= player.constValue.UnlockedchallangePass &&
           !player.userExpireInfo.isExtraCoin;
}

bool IsSpecialShopProduct(const IAPProduct& product) {
    return FindRow(Table<FrizoSpecialShopTable>().dataList, &SpecialShopData::productId, product.globalID);
}

}  // namespace

COMPONENT(FrizoUIShop) {
    FIELDS(table, borderLine, fixingNow, shop);
}

void FrizoUIShop::Start() {
    const bool isOpen = UserPermission::Allows(UserPermission::Permission::Lobby_Shop);
    fixingNow->SetActive(!isOpen);
    shop->SetActive(isOpen);
    if (isOpen) {
        Initialize();
    }
}

// A pass may be granted without this tab hearing of it, and must not be sold again.
void FrizoUIShop::Update() {
    FrizoOutGameMainUIBase::Update();
    RemoveBoughtPass();
}

void FrizoUIShop::Initialize() {
    const std::vector<IAPProduct> products = ProductsOnSale();
    Node& container = table->GetNode();
    const auto buy = [this](const std::string& globalID) { BuyProduct(globalID); };
    if (const auto pass = std::ranges::find_if(products, IsPass); pass != products.end() && IsPassOnSale()) {
        challangeBundle = MakeShopCell(ShopProductType::ChallangePass, *pass, &container, buy);
    }
    for (size_t i = 0; i + 1 < products.size(); ++i) {
        const IAPProduct& product = products[i];
        // A product that belongs to a special pack gets no cell here.
        if (IsSpecialShopProduct(product)) {
            continue;
        }
        if (product.itemPaymentCount > 0) {
            MakeShopCell(ShopProductType::Bundle, product, &container, buy);
        } else if (product.coinPaymentCount > 0) {
            // Runs for the first gold pack only: the line goes behind the cells made so far, so
            // the gold packs come after it.
            if (!borderLine->IsActive()) {
                borderLine->SetActive(true);
                borderLine->SetSiblingIndex(container.ChildCount() - 1);
            }
            MakeShopCell(ShopProductType::CoinPack, product, &container, buy);
        }
    }
    table->Reposition();
    container.GetComponentInParent<ScrollView>()->ResetPosition();
}

void FrizoUIShop::BuyProduct(const std::string& globalID) {
    // A copy, which the callbacks keep for themselves until the payment ends.
    const IAPProduct product = *Table<FrizoPurchaseTable>().GetProductById(globalID);
    const int64_t gold = Player().GoodsInfo.GetGold();
    const int64_t prevExpireDt = Player().userExpireInfo.extraCoinExpireDt;
    const auto onResult = [=](bool success, const std::string& error) {
        if (!success) {
            TarvolinAnalyticsManager::Instance()->LogEvent_SHOP_PURCHASE_FAILED(product, error);
            return;
        }
        // The pass's count waits for onDismissed, by when CheckDailyMission may have added gold.
        // Other products are counted at once.
        if (IsPass(product)) {
            CheckDailyMission(prevExpireDt);
        } else {
            CountGoldFrom(gold);
        }
        LogDebug("Product Purchase Success :: {0}", globalID);
    };
    const auto onDismissed = [=] {
        // After a failed payment an unchanged wallet makes this count do nothing.
        if (IsPass(product)) {
            CountGoldFrom(gold);
        }
        FrizoOutGameUIManager::Instance()->ClosePopUpUI(nullptr, false);
    };
    FrizoIAPManager::Instance()->BuyProduct(globalID, false, onResult, onDismissed);
}

void FrizoUIShop::RemoveBoughtPass() {
    if (challangeBundle && !IsPassOnSale()) {
        // The handle is emptied as the cell goes, so the next Update does not remove it again.
        Node& cell = std::exchange(challangeBundle, nullptr)->GetNode();
        cell.SetActive(false);
        cell.Destroy();
        table->Reposition();
    }
}

void FrizoUIShop::CheckDailyMission(int64_t prevExpireDt) {
    FrizoUserInfo& player = Player();
    const int64_t missionTime = FrizoSaveLocalUtil::GetValue(SaveKeys::strUserDailyMissionCachedTime, int64_t{0});
    // Pays the extra gold for a mission already rewarded, if the expiry before the purchase lies
    // ahead of the mission's time. With a mission time of 200, an old expiry of 100 pays, and one
    // of 200 or 300 does not. AddUserGoods stands last because it changes the wallet, which must
    // happen only once the other tests have passed.
    if (player.dailyMissionInfo.isRewarded && prevExpireDt < missionTime &&
        player.GoodsInfo.AddUserGoods(eGoodsType_GOLD_FREE, player.nExtraCoinAdd, "DailyMission")) {
        FrizoUserInfoManager::Instance()->SyncData();
    }
}

}  // namespace frizo
