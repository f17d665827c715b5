/*
 * Runs the shop popup around a ShopShelf: opening clears the shelf and fills it a moment later,
 * and a click on a cell reaches BuyProduct, which hands the payment to FrizoIAPManager. Closing
 * empties the shelf, runs the option's callback, closes the popup and then runs the return action.
 */
#include "game/player/shop/outgame_shop.h"

#include "game/analytics/firebase_manager.h"
#include "game/player/shop/iap_manager.h"
#include "game/player/shop/shop_shelf.h"
#include "game/player/user_info.h"
#include "game/screens/ui_manager.h"

namespace frizo {
namespace {

constexpr float kFillDelay = 0.1f;

}  // namespace

COMPONENT(FrizoUIOutGameShop) {
    schema.Inherit<FrizoOutGameUIBase>();
    FIELDS(shelf);
}

void FrizoUIOutGameShop::OnOpened(UIOption option) {
    FrizoOutGamePopUpUIBase::OnOpened(std::move(option));
    shelf->Clear();
    // The popup can close within this 0.1 s, so OnClickClose cancels the pending fill.
    Invoke(kFillDelay, [this] { Initialize(); });
    FrizoFirebaseManager::LogCustomEvent("ShopLayout", {{"Open", 1}});
}

void FrizoUIOutGameShop::Initialize() {
    shelf->Fill([this](const std::string& globalID) { BuyProduct(globalID); });
}

void FrizoUIOutGameShop::BuyProduct(const std::string& globalID) {
    // The gold is captured as the purchase starts, so the count runs from the figure before
    // payment.
    const auto onResult = [globalID, gold = Player().GoodsInfo.GetGold()](bool success, const std::string&) {
        if (success) {
            CountGoldFrom(gold);
            LogDebug("Product Purchase Success :: {0}", globalID);
        }
    };
    // A slow payment may be announced when this shop is long closed, or gone.
    const auto onDismissed = [shop = Handle<FrizoUIOutGameShop>(this)] {
        const Handle<FrizoOutGameUIManager> ui = FrizoOutGameUIManager::Instance();
        ui->ClosePopUpUI(nullptr, false);
        if (shop && ui->IsShowing(eOutGamePopUpUIType_OutGameShop)) {
            shop->OnClickClose();
        }
    };
    FrizoIAPManager::Instance()->BuyProduct(globalID, true, onResult, onDismissed);
}

void FrizoUIOutGameShop::OnClickClose() {
    CancelInvoke();
    shelf->Clear();
    if (const auto option = OptionAs<FrizoUIOutGameShopOption>(OpenOption()); option && option->callback) {
        option->callback();
    }
    FrizoOutGameUIManager::Instance()->ClosePopUpUI(this, false);
    // Emptied before it runs, so the action does not repeat on a later close and may itself set a
    // new one.
    if (const auto returnAction = std::exchange(callback, nullptr)) {
        returnAction();
    }
    FrizoFirebaseManager::LogCustomEvent("ShopLayout", {{"Close", 1}});
}

}  // namespace frizo
