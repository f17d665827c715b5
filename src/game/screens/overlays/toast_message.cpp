/*
 * Shows toasts with one reused object, which is moved under an anchor, given its text and
 * animated. ShowToast is the short way in, and looks the text up by its key first.
 */
#include "game/screens/overlays/toast_message.h"

#include "engine/draw/label.h"
#include "engine/motion/animator.h"
#include "game/foundation/localization/localization.h"
#include "game/screens/ui_manager.h"

namespace frizo {

COMPONENT(FrizoUIToastMessage) {
    FIELDS(cachedPosTrs, topOverScreen, messageObj, messageLabel, anim);
    HANDLERS(HideToastMessage);
}

Handle<FrizoUIToastMessage> FrizoUIToastMessage::Instance() {
    return SceneInstance<FrizoUIToastMessage>();
}

Handle<Node> FrizoUIToastMessage::TopAnchor() const {
    const Handle<FrizoOutGameUIManager> screens = FrizoOutGameUIManager::Instance();
    // The manager is tested first, because toasts can also be shown where there is none.
    const bool isDimmed = screens && (screens->CurSubUI || screens->CurPopUpUI);
    // With no topOverScreen node, the usual top place serves even under a dialog.
    return isDimmed && topOverScreen ? topOverScreen : cachedPosTrs.at(kTop);
}

void FrizoUIToastMessage::ShowToastMessage(int index, std::string message) {
    // Only kTop depends on the open screens. An index outside cachedPosTrs makes at throw.
    messageObj->SetParent(index == kTop ? TopAnchor() : cachedPosTrs.at(index));
    messageLabel->SetText(std::move(message));
    messageObj->SetActive(true);
    anim->Play("Show");
}

void FrizoUIToastMessage::HideToastMessage() {
    messageObj->SetActive(false);
}

void ShowToast(int index, std::string_view key) {
    FrizoUIToastMessage::Instance()->ShowToastMessage(index, Localized(ToastMsg, key));
}

}  // namespace frizo
