/*
 * Shows one booster with its price and sells it from the lobby. OnOpened takes the goods from the
 * option, and OnClickPurchase sells them and closes on success, or opens the shop when gold is
 * short. If the goods are usable when the shop returns, the popup closes too. OnClickClose runs
 * the option's callback before it closes the popup.
 */
#include "game/player/shop/outgame_purchase_popup.h"

#include "engine/draw/label.h"
#include "game/foundation/localization/localization.h"
#include "game/player/shop/gold_sale.h"
#include "game/player/shop/outgame_shop.h"
#include "game/player/shop/shop_shelf.h"
#include "game/player/user_info.h"
#include "game/screens/ui_manager.h"

namespace frizo {
namespace {

constexpr int kTextNumberOffset = 1000;

}  // namespace

COMPONENT(FrizoUIOutGamePurchasePopup) {
    schema.Inherit<FrizoOutGameUIBase>();
    FIELDS(titleLabel, descLabel, priceLabel, items);
    HANDLERS(OnClickPurchase);
}

void FrizoUIOutGamePurchasePopup::OnOpened(UIOption option) {
    FrizoOutGamePopUpUIBase::OnOpened(option);
    const auto purchase = OptionAs<FrizoUIOutGamePurchaseOption>(option);
    if (!purchase) {
        LogFailure("The purchase popup was opened without goods to sell");
        return;
    }
    targetGoods = purchase->targetGoods;
    ShowGoodsIcon(items, targetGoods);
    // A goods value of 1003 selects Level_Outgame_Buy_Item3_Title and the matching _Desc text.
    const int number = targetGoods - kTextNumberOffset;
    titleLabel->SetText(Localized(InGame, Format("Level_Outgame_Buy_Item{0}_Title", number)));
    descLabel->SetText(Localized(InGame, Format("Level_Outgame_Buy_Item{0}_Desc", number)));
    nPrice = GoldPriceOf(targetGoods, SalePlace::Lobby);
    priceLabel->SetText(std::to_string(nPrice));
}

void FrizoUIOutGamePurchasePopup::OnClickPurchase() {
    // Read before the sale, because the count needs the figure that the wallet held then.
    const int64_t gold = Player().GoodsInfo.GetGold();
    const SaleResult result = SellForGold(targetGoods, SalePlace::Lobby);
    if (result == SaleResult::Sold) {
        // The popup is still up here, so the lobby's count waits until it has closed.
        CountGoldFrom(gold);
        OnClickClose();
    } else if (result == SaleResult::TooLittleGold) {
        OpenShop();
    }
}

// The back stack brings this popup back when the shop closes. It is not needed when a bundle has brought the goods.
void FrizoUIOutGamePurchasePopup::OpenShop() {
    const auto shop = FrizoOutGameUIManager::Instance()->OpenPopUpUI(eOutGamePopUpUIType_OutGameShop);
    shop.As<FrizoUIOutGameShop>()->callback = Bind([this] {
        if (Player().GoodsInfo.CheckUsePossibleGoods(targetGoods)) {
            OnClickClose();
        }
    });
}

void FrizoUIOutGamePurchasePopup::OnClickClose() {
    // The option is absent when the popup was opened without goods, and its callback may be empty.
    if (const auto option = OptionAs<FrizoUIOutGamePurchaseOption>(OpenOption()); option && option->callback) {
        option->callback();
    }
    FrizoOutGameUIManager::Instance()->ClosePopUpUI(this, true);
}

}  // namespace frizo
