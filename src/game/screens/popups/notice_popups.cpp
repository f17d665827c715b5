/*
 * Has small notices close through the manager, and starts the odds list's animation each time it
 * is opened.
 */
#include "game/screens/popups/notice_popups.h"

#include "engine/motion/animator.h"
#include "game/screens/ui_manager.h"

namespace frizo {

REGISTER_COMPONENT(FrizoUILevelComingSoonDialog);
REGISTER_COMPONENT(FrizoUINoConnectionPopup);

COMPONENT(FrizoUIItemPercentage) {
    schema.Inherit<FrizoOutGameUIBase>();
    FIELDS(anim);
}

void FrizoUILevelComingSoonDialog::OnClickClose() {
    FrizoOutGameUIManager::Instance()->ClosePopUpUI(this, true);
}

// The base is not called, so OpenOption does not return the option passed here.
void FrizoUIItemPercentage::OnOpened(UIOption /*option*/) {
    anim->Play("Outgame_SlotMachine");
}

void FrizoUIItemPercentage::OnClickClose() {
    FrizoOutGameUIManager::Instance()->ClosePopUpUI(nullptr, false);
}

}  // namespace frizo
