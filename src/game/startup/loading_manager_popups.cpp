// The popups that may appear over any scene, and the ways out of the app.
#include "engine/core/runtime.h"
#include "game/analytics/firebase_manager.h"
#include "game/foundation/localization/localization.h"
#include "game/screens/overlays/loading_transition.h"
#include "game/screens/popups/simple_popup.h"
#include "game/startup/intro/intro.h"
#include "game/startup/loading_manager.h"
#include "game/startup/title/title_controller.h"
#include "platform/device/device.h"

namespace frizo {
namespace {

constexpr std::string_view kSafeSchemes[] = {"https://", "market://", "itms-apps://"};

// Key is deduced from the list, so one call holds either text keys or row numbers of the OutGame
// texts, never a mix. The texts reach the popup in the order of the list, which makes that order
// part of each caller's meaning.
template <class Key>
void Open(FrizoUISimplePopup& popup, std::initializer_list<Key> keys, ButtonActions actions = {}) {
    std::vector<std::string> texts;
    for (const Key& key : keys) {
        texts.push_back(Localized(OutGame, key));
    }
    popup.GetNode().SetActive(true);
    popup.OnOpened(SimpleOption(std::move(texts), std::move(actions)));
}

}  // namespace

void FrizoLoadingManager::ShowMsgPopup(std::string_view title, std::string_view msg, std::string_view btn) {
    Open(*msgPopup, {title, msg, btn});
}

void FrizoLoadingManager::ShowErrorPopup(std::string_view title, std::string_view msg, std::string_view btn) {
    Open(*errorPopup, {title, msg, btn});
}

void FrizoLoadingManager::HideMsgPopup() {
    msgPopup->GetNode().SetActive(false);
}

// The two button texts come last in the list, yes before no, and the actions follow the same
// order.
void FrizoLoadingManager::ShowAccountWarningPopup(Actions actions) {
    Open(*accountWarningPopup,
         {"Lobby_Settings_SignOut_Title", "Lobby_Settings_SignOut_Desc1", "Lobby_Settings_SignOut_Warning",
          "Lobby_Settings_SignOut_Desc2", "Lobby_Settings_SignOut_Yes", "Lobby_Settings_SignOut_No"},
         std::move(actions));
}

void FrizoLoadingManager::ShowForcedOfflinePopUp(Actions actions) {
    // Rows take the place of text keys here. The named list makes Key an int, and its numbers stay
    // alive until Open has returned.
    const std::initializer_list<int> textRows = {303, 304, 305, 306, 307, 308};
    Open(*accountWarningPopup, textRows, std::move(actions));
}

void FrizoLoadingManager::HideAccountWarningPopup() {
    accountWarningPopup->GetNode().SetActive(false);
}

// DoFirstLogin counts on this message: after a ban it waits on, and the QuitApp passed here is the
// player's way out.
void FrizoLoadingManager::ShowBannedMessage(int64_t blockBeginDt, int64_t blockEndDt, const std::string& blockReason) {
    titleController->ShowBanInfo(blockBeginDt, blockEndDt, blockReason, QuitApp);
}

// Needs a queue that isn't empty. The notice on show stays at the front until it is closed, so the
// wait in ShowNotices ends only after the last one. With A and B queued, closing A removes it and
// shows B, and closing B empties the queue and lets the title go on.
void FrizoLoadingManager::ShowQueuedNotice() {
    titleController->ShowNotice(noticeQueue.front().message, [this] {
        // Such a notice is left in the queue, so the title doesn't move on while the app is
        // quitting.
        if (noticeQueue.front().actionOnClose == "Terminate") {
            return QuitApp();
        }
        noticeQueue.pop_front();
        if (!noticeQueue.empty()) {
            ShowQueuedNotice();
        }
    });
}

// The two loading screens and the intro count as popups too, while the loading indicator and the
// screens kept in dicCachedLoadingScreen do not. Each of the six handles is followed without a
// check, so all have to be set.
bool FrizoLoadingManager::IsShowingPopup() const {
    const Component* const screens[] = {loadingUI.Get(), bossLoadingUI.Get(), introUI.Get(),
                                        msgPopup.Get(),  errorPopup.Get(),    accountWarningPopup.Get()};
    return std::ranges::any_of(screens, [](const Component* screen) { return screen->GetNode().IsActive(); });
}

void FrizoLoadingManager::QuitApp() {
    Runtime::Current().RequestQuit();
}

void FrizoLoadingManager::OpenURL(std::string_view url) {
    // The check stands before the device is asked for anything, and the log entry leaves the
    // address out.
    if (std::ranges::none_of(kSafeSchemes, [url](std::string_view scheme) { return url.starts_with(scheme); })) {
        return LogError("A link was not opened: it leads to neither a secure page nor a store");
    }
    Use<platform::Device>().OpenUrl(url);
}

void FrizoLoadingManager::SendCustomEvent(std::string_view methodName, LogPairs parameters) {
    FrizoFirebaseManager::LogCustomEvent(methodName, WithUserInfo(std::move(parameters)));
}

}  // namespace frizo
