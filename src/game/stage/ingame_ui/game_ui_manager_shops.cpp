// The doors to the two places that sell things during a stage.
#include "game/stage/gameflow/game_manager.h"
#include "game/stage/ingame_ui/game_ui_manager.h"
#include "game/stage/ingame_ui/items/ingame_shop.h"
#include "game/stage/ingame_ui/items/purchase_popup.h"

namespace frizo {

// The buttons stay shut until CloseBuyItem runs, so a caller with its own callback must see to it
// that CloseBuyItem is reached. The popup gets its goods before its node is shown.
void FrizoGameUIManager::OepnBuyItem(eGoodsType goodsType, std::function<void()> callback) {
    SetButtonsTouchable(false);
    FrizoPurchasePopUp->Initialize(goodsType, std::move(callback));
    FrizoPurchasePopUp->bPopDialog = true;
    FrizoPurchasePopUp->GetNode().SetActive(true);
}

void FrizoGameUIManager::CloseBuyItem() {
    SetButtonsTouchable(true);
    // Clears the touch too, so that the game manager doesn't go on as if a finger were still down.
    FrizoGameManager::I()->bIsTouchDown = false;
    FrizoPurchasePopUp->bPopDialog = false;
    FrizoPurchasePopUp->GetNode().SetActive(false);
}

void FrizoGameUIManager::OfferItem(eGoodsType item) {
    OepnBuyItem(item, Bind([this] { CloseBuyItem(); }));
}

void FrizoGameUIManager::OpenIngameShop(ShopOpener nPre, std::function<void()> callback) {
    IngameShop->Enable(true, nPre, std::move(callback));
}

void FrizoGameUIManager::CloseIngameShop() {
    IngameShop->Enable(false);
}

}  // namespace frizo
