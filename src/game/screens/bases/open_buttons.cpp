/*
 * Turns a click on the node's Button into a request to the screen manager. Awake subscribes, the
 * click handler calls the subclass's Open, and Open parses the stored name into an enum value. The
 * result tells whether the name parsed, not whether a screen opened.
 */
#include "game/screens/bases/open_buttons.h"

#include "engine/ui/button.h"
#include "game/foundation/user_permission.h"
#include "game/screens/overlays/toast_message.h"
#include "game/screens/ui_manager.h"

namespace frizo {

COMPONENT(OpenScreenButton) {
    FIELDS(strUiTypeNameToOpen);
}

REGISTER_COMPONENT(FrizoOpenSubUIBtn);
REGISTER_COMPONENT(FrizoUIOpenPopupUIBtn);

void OpenScreenButton::Awake() {
    GetNode().GetComponent<Button>()->clicked.Add(this, [this] { OnClickUIButton(); });
}

void OpenScreenButton::OnClickUIButton() {
    if (!Open()) {
        LogDebug("uOpenSubUIBtn:OnClickUIButton() - can't find Ui Type:\"{}\"", strUiTypeNameToOpen);
    }
}

bool FrizoOpenSubUIBtn::Open() {
    const auto type = ParseEnum<eOutGameSubUIType>(strUiTypeNameToOpen);
    // An empty optional equals no value, so an unknown name skips both branches. A blocked episode
    // list still returns true, as its name was found.
    if (type == eOutGameSubUIType_EpisodeList && !UserPermission::Allows(UserPermission::Permission::EpisodeList)) {
        ShowToast(FrizoUIToastMessage::kMiddle, "Toast_EpisodeListBlocked");
    } else if (type) {
        FrizoOutGameUIManager::Instance()->OpenSubUI(*type);
    }
    return type.has_value();
}

bool FrizoUIOpenPopupUIBtn::Open() {
    const auto type = ParseEnum<eOutGamePopUpUIType>(strUiTypeNameToOpen);
    if (type) {
        FrizoOutGameUIManager::Instance()->OpenPopUpUI(*type);
    }
    return type.has_value();
}

}  // namespace frizo
