/*
 * Shows the chosen item's icon, texts and stock, and tells the game UI manager when the message
 * goes on or off. Enable activates the nodes before it fills them and plays the clip, and ends in
 * ItemOn or ItemOff. The back key goes through CancelItem instead of closing the message directly.
 */
#include "game/stage/ingame_ui/items/select_item_message.h"

#include "engine/draw/label.h"
#include "engine/motion/animator.h"
#include "game/foundation/localization/localization.h"
#include "game/player/user_info.h"
#include "game/stage/gameflow/game_manager.h"
#include "game/stage/ingame_ui/game_ui_manager.h"

namespace frizo {

COMPONENT(FrizoUISelectItemMessage) {
    FIELDS(objPivot, uiItemName, uiItemMsg, uiItemCount, objItemIcon);
}

void FrizoUISelectItemMessage::Enable(bool enable, eGoodsType itemId) {
    nItemId = itemId;
    bIsEnable = enable;
    GetNode().SetActive(enable);
    objPivot->SetActive(enable);
    if (enable) {
        ShowItem();
        GetNode().GetComponent<Animator>()->Play("ItemUse_Ready");
        FrizoGameUIManager::I()->ItemOn();
    } else {
        FrizoGameUIManager::I()->ItemOff();
    }
}

void FrizoUISelectItemMessage::ShowItem() {
    // The hammer has slot 0 and the keys INGAME1 and INGAME1Desc; the next item has slot 1 and
    // INGAME2. The icons in objItemIcon must follow the order of the enum.
    const int slot = nItemId - eGoodsType_GAME_HAMMER;
    for (int i = 0; i < std::ssize(objItemIcon); ++i) {
        objItemIcon[i]->SetActive(i == slot);
    }
    const std::string key = Format("INGAME{0}", slot + 1);
    uiItemName->SetText(IsGameItem(nItemId) ? Localized(Tutorial, key) : "");
    uiItemMsg->SetText(IsGameItem(nItemId) ? Localized(Tutorial, key + "Desc") : "");
    uiItemCount->SetText(std::to_string(Player().GoodsInfo.Count(nItemId)));
}

void FrizoUISelectItemMessage::OnEscapeClick() {
    // In a lesson the back key must not put the item back.
    if (!FrizoGameManager::I()->bIsTutorial) {
        FrizoGameUIManager::I()->CancelItem();
    }
}

}  // namespace frizo
