/*
 * Offers the sign-in platforms as buttons and hands the one clicked to btnCallback.
 */
#include "game/startup/title/platform_selection.h"

namespace frizo {

COMPONENT(FrizoUITitlePlatformSelction) {
    FIELDS(facebookBtn, googleBtn, appleBtn);
    HANDLERS(OnClickSelectGoogle, OnClickSelectApple, OnClickSelectFacebook, OnEscapeClick);
}

void FrizoUITitlePlatformSelction::OnEnable() {
    facebookBtn->SetActive(true);
    googleBtn->SetActive(true);
    appleBtn->SetActive(false);
}

void FrizoUITitlePlatformSelction::Select(eLoginPlatform platform) {
    // Hidden before the callback runs, so whatever the callback opens does not share the screen
    // with it.
    GetNode().SetActive(false);
    if (btnCallback) {
        btnCallback(platform);
    }
}

}  // namespace frizo
