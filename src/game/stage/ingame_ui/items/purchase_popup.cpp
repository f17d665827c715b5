/*
 * Shows one booster or item with its gold price and tries to sell it. Initialize must run first,
 * since it sets the goods, texts and callback that the other methods use. A sale closes the popup
 * through the callback. Too little gold leads to the shop, from which the player comes back by a
 * function passed along for boosters, or through TargetGoods() for items.
 */
#include "game/stage/ingame_ui/items/purchase_popup.h"

#include "engine/draw/label.h"
#include "game/foundation/localization/localization.h"
#include "game/player/shop/gold_sale.h"
#include "game/player/user_info.h"
#include "game/stage/gameflow/game_manager.h"
#include "game/stage/ingame_ui/game_ui_manager.h"

namespace frizo {

COMPONENT(FrizoUIPurchasePopUp) {
    schema.Inherit<FrizoOutGameUIBase>();
    FIELDS(txtTitle, txtMsg, txtPrice, items, objTop, uiGoldCountLabel);
    HANDLERS(OnClickPurchase);
}

void FrizoUIPurchasePopUp::Initialize(eGoodsType goodsType, std::function<void()> action) {
    callback = std::move(action);
    targetGoods = goodsType;
    ShowGoodsIcon(items, goodsType);
    SetItemStr(goodsType);
    objTop->SetActive(true);
    uiGoldCountLabel->SetText(FormatNumber(Player().GoodsInfo.GetGold(), "N0"));
}

void FrizoUIPurchasePopUp::SetItemStr(eGoodsType goodsType) {
    if (IsBooster(goodsType)) {
        // Text keys count from 1: eGoodsType_BOOSTER_FIREWORK gives Level_Outgame_Buy_Item1_Title,
        // and the next booster Item2.
        const int number = goodsType - eGoodsType_BOOSTER_FIREWORK + 1;
        txtTitle->SetText(Localized(InGame, Format("Level_Outgame_Buy_Item{0}_Title", number)));
        txtMsg->SetText(Localized(InGame, Format("Level_Outgame_Buy_Item{0}_Desc", number)));
    } else if (IsGameItem(goodsType)) {
        const int number = goodsType - eGoodsType_GAME_HAMMER + 1;
        txtTitle->SetText(Localized(InGame, Format("Level_Ingame_Item{0}_Name", number)));
        txtMsg->SetText(Localized(InGame, Format("Level_Ingame_Buy_Item{0}_Desc", number)));
    }
    // This number is for display. The sale passes goods and place instead, so both calls must name
    // the same SalePlace.
    nPrice = GoldPriceOf(goodsType, SalePlace::Stage);
    txtPrice->SetText(std::to_string(nPrice));
}

void FrizoUIPurchasePopUp::OnClickPurchase() {
    const SaleResult result = SellForGold(targetGoods, SalePlace::Stage);
    if (result == SaleResult::TooLittleGold) {
        OpenShop();
    } else if (result == SaleResult::Sold) {
        // Closing comes first, so that the callback has hidden the popup before the item is
        // selected in the bar.
        OnClickClose();
        // A booster is chosen in its dialog, and has no button in the item bar.
        if (IsGameItem(targetGoods)) {
            FrizoGameManager::I()->nSelectItemId = targetGoods;
            FrizoGameUIManager::I()->SelectItem(targetGoods);
        }
    }
}

void FrizoUIPurchasePopUp::OpenShop() {
    const Handle<FrizoGameUIManager> ui = FrizoGameUIManager::I();
    if (IsBooster(targetGoods)) {
        ui->OpenIngameShop(ShopOpener::BoosterPurchase, Bind([this, ui] {
                               // Runs when the shop closes. If the player now has the booster the
                               // popup's callback ends the purchase; otherwise the popup is opened
                               // anew with the same callback.
                               if (Player().GoodsInfo.CheckUsePossibleGoods(targetGoods)) {
                                   OnClickClose();
                               } else {
                                   ui->OepnBuyItem(targetGoods, callback);
                               }
                           }));
    } else {
        // No function is passed here, as the shop reads TargetGoods() itself on closing;
        // targetGoods must keep its value until then.
        ui->OpenIngameShop(ShopOpener::ItemPurchase);
    }
    // Hides the popup without running the callback, since the purchase is still pending while the
    // shop is open.
    bPopDialog = false;
    objTop->SetActive(false);
    GetNode().SetActive(false);
}

void FrizoUIPurchasePopUp::OnClickClose() {
    objTop->SetActive(false);
    // A copy, since the callback may open the popup anew.
    if (const std::function<void()> onClose = callback) {
        onClose();
    }
}

}  // namespace frizo
