/*
 * Opens and closes the shop over a running stage, and on closing leads the player back to the
 * dialog or purchase that sent them there. Enable stores the opener and its callback and fills the
 * shelf; on closing it hands the opener to ReturnTo. A successful purchase takes the same closing
 * path, while a failed one leaves the shop as it is.
 */
#include "game/stage/ingame_ui/items/ingame_shop.h"

#include "game/player/shop/iap_manager.h"
#include "game/player/shop/shop_shelf.h"
#include "game/player/user_info.h"
#include "game/stage/gameflow/game_manager.h"
#include "game/stage/ingame_ui/items/purchase_popup.h"

namespace frizo {
namespace {

// A bundle may have brought the very item that the player was short of gold for.
void ResumeItemPurchase(FrizoGameUIManager& ui) {
    // The popup keeps its goods while hidden, so the item can be checked again here.
    const eGoodsType item = ui.FrizoPurchasePopUp->TargetGoods();
    if (Player().GoodsInfo.CheckUsePossibleGoods(item)) {
        FrizoGameManager::I()->nSelectItemId = item;
        ui.SelectItem(item);
    } else {
        ui.OfferItem(item);
    }
}

}  // namespace

COMPONENT(FrizoUIIngameShop) {
    FIELDS(shelf);
}

void FrizoUIIngameShop::Enable(bool enable, ShopOpener nPreType, std::function<void()> onReturn) {
    bIsEnable = enable;
    FrizoGameUIManager::I()->SetButtonsTouchable(!enable);
    GetNode().SetActive(enable);
    if (enable) {
        nPrePopUp = nPreType;
        callback = std::move(onReturn);
        shelf->Fill(Bind([this](const std::string& globalID) { BuyProduct(globalID); }));
    } else {
        shelf->Clear();
        // The opener is cleared before ReturnTo runs, so that if this opens the shop again, the
        // new opener is kept.
        ReturnTo(std::exchange(nPrePopUp, ShopOpener::None));
        FrizoGameManager::I()->bIsTouchDown = false;
    }
}

void FrizoUIIngameShop::ReturnTo(ShopOpener opener) {
    FrizoGameUIManager& ui = *FrizoGameUIManager::I();
    switch (opener) {
        case ShopOpener::NoHeart:
            return ui.OnNoHeart();
        case ShopOpener::Continue:
            return ui.OnContinue();
        case ShopOpener::BoosterPurchase:
            // Emptied before the call, so it runs once, and a callback stored during the call
            // survives.
            if (const auto onReturn = std::exchange(callback, {})) {
                onReturn();
            }
            return;
        case ShopOpener::ItemPurchase:
            return ResumeItemPurchase(ui);
        case ShopOpener::NoEvilHeart:
            return ui.OnNoEvilHeart();
        case ShopOpener::None:
            return;
    }
}

void FrizoUIIngameShop::BuyProduct(const std::string& globalID) {
    const auto onResult = [this, globalID](bool success, const std::string& /*error*/) {
        if (!success) {
            return;
        }
        LogInfo("Product Purchase Success :: {0}", globalID);
        // The result can arrive after the shop was closed. Closing again would make the buttons
        // touchable under whatever is shown by then.
        if (bIsEnable) {
            Enable(false);
        }
    };
    FrizoIAPManager::Instance()->BuyProduct(globalID, true, Bind(onResult));
}

}  // namespace frizo
