// The doors to the dialogs.
#include "game/ingame_ui/game_ui_manager.h"
#include "game/ingame_ui/items/select_item_message.h"

namespace frizo {

void FrizoGameUIManager::FindDialogs() {}

bool FrizoGameUIManager::bIsIngamePopup() const {
    return selectItemMessage->GetNode().IsActive();
}

bool FrizoGameUIManager::IsItemBarCovered() const {
    return false;
}

}  // namespace frizo
