/*
 * Fills a confirm popup from the option it is opened with and sends both buttons through one step
 * that closes first and acts second.
 */
#include "game/screens/popups/warning_popup.h"

#include "engine/draw/label.h"
#include "game/screens/ui_manager.h"

namespace frizo {

COMPONENT(FrizoUIWarningPopup) {
    FIELDS(title, description);
    HANDLERS(OnClickOK, OnClickCancel);
}

void FrizoUIWarningPopup::OnOpened(UIOption option) {
    FrizoOutGamePopUpUIBase::OnOpened(option);
    if (const auto warning = OptionAs<FrizoUIWarningPopupOption>(option)) {
        Initialize(warning->titleText, warning->desc, warning->onOK, warning->onCancel);
    }
}

void FrizoUIWarningPopup::Initialize(std::string titleText, std::string desc, std::function<void()> onOK,
                                     std::function<void()> onCancel) {
    title->SetText(std::move(titleText));
    description->SetText(std::move(desc));
    callbackOK = std::move(onOK);
    callbackCancel = std::move(onCancel);
}

// Takes the action by value, because it may open this popup again and Initialize would then
// overwrite the stored callback while it runs.
void FrizoUIWarningPopup::CloseAndRun(std::function<void()> action) {
    FrizoOutGameUIManager::Instance()->ClosePopUpUI(this, true);
    if (action) {
        action();
    }
}

}  // namespace frizo
