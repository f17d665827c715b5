/*
 * Routes the back key to whatever closes a screen: a screen uses its own OnClickClose, while the
 * separate escape component goes to the manager.
 */
#include "game/screens/bases/screen_base.h"

#include "game/screens/bases/outgame_lessons.h"
#include "game/screens/ui_manager.h"

namespace frizo {

COMPONENT(FrizoOutGameUIBase) {
    HANDLERS(OnClickClose);
}

REGISTER_COMPONENT(FrizoOutGameMainUIBase);
REGISTER_COMPONENT(FrizoOutGameSubUIBase);
REGISTER_COMPONENT(FrizoOutGamePopUpUIBase);
REGISTER_COMPONENT(FrizoOutGameUIEscapeKeyProcess);

void FrizoOutGameUIBase::OnEscapeClick() {
    if (FrizoOutGameLessons::IsEscapeKeyFree()) {
        OnClickClose();
    }
}

void FrizoOutGameUIEscapeKeyProcess::OnEscapeClick() {
    const Handle<FrizoOutGameUIManager> ui = FrizoOutGameUIManager::Instance();
    // Nodes are compared, since this component is not the screen itself. On a node that holds
    // neither the current popup nor the current sub screen, the key does nothing.
    if (ui->CurPopUpUI && &ui->CurPopUpUI->GetNode() == &GetNode()) {
        ui->ClosePopUpUI(nullptr, false);
    } else if (ui->CurSubUI && &ui->CurSubUI->GetNode() == &GetNode()) {
        ui->CloseSubUI(true);
    }
}

}  // namespace frizo
