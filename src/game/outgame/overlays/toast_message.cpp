/*
 * Shows short messages through a single message object, which moves to the anchor asked for. A new
 * toast therefore replaces the one still showing.
 */
#include "game/outgame/overlays/toast_message.h"

#include "engine/draw/label.h"
#include "engine/motion/animator.h"
#include "game/foundation/localization/localization.h"

namespace frizo {

COMPONENT(FrizoUIToastMessage) {
    FIELDS(cachedPosTrs, messageObj, messageLabel, anim);
    HANDLERS(HideToastMessage);
}

Handle<FrizoUIToastMessage> FrizoUIToastMessage::Instance() {
    return SceneInstance<FrizoUIToastMessage>();
}

// The index picks an anchor from cachedPosTrs and must lie within it.
void FrizoUIToastMessage::ShowToastMessage(int index, std::string message) {
    messageObj->SetParent(cachedPosTrs.at(index));
    messageLabel->SetText(std::move(message));
    messageObj->SetActive(true);
    anim->Play("Show");
}

void FrizoUIToastMessage::HideToastMessage() {
    messageObj->SetActive(false);
}

// Needs a FrizoUIToastMessage in the scene, since the handle is used at once.
void ShowToast(int index, std::string_view key) {
    FrizoUIToastMessage::Instance()->ShowToastMessage(index, Localized(ToastMsg, key));
}

}  // namespace frizo
