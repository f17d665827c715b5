#include "game/screens/popups/toast_popup.h"

#include "engine/draw/label.h"

namespace frizo {

COMPONENT(FrizoUIToastPopup) {
    FIELDS(titleLabel, messageLabel, btnLabel);
    HANDLERS(OnClickOk);
}

void FrizoUIToastPopup::Initialize(std::string title, std::string msg, std::string btn,
                                   std::function<void()> callback) {
    titleLabel->SetText(std::move(title));
    messageLabel->SetText(std::move(msg));
    btnLabel->SetText(std::move(btn));
    clickCallback = std::move(callback);
    GetNode().SetActive(true);
}

// Hides first, because the callback may show the next message in this very box.
void FrizoUIToastPopup::OnClickOk() {
    GetNode().SetActive(false);
    if (const auto callback = std::exchange(clickCallback, nullptr)) {
        callback();
    }
}

}  // namespace frizo
