// The settings' account buttons: linking the player's account to a platform's, signing out, and deleting it.
#include "game/analytics/firebase_manager.h"
#include "game/lobby/settings/settings_screen.h"
#include "game/player/user_info_manager.h"
#include "game/screens/overlays/toast_message.h"
#include "game/screens/ui_manager.h"
#include "game/server/connection_state.h"
#include "game/server/network_manager.h"
#include "game/startup/loading_manager.h"
#include "game/startup/sign_in/social_platform.h"
#include "platform/identity/authentication.h"

namespace frizo {
namespace {

// "GoogleLogin" and the like; none for a guest.
std::optional<std::string> LoginParameter(eLoginPlatform platform) {
    // A platform without a SocialPlatform entry gives no parameter, and the callers then leave it
    // out of the log.
    if (!SocialPlatform::Of(platform)) {
        return std::nullopt;
    }
    return fmt::format("{}Login", GetStringValue(platform).value_or(""));
}

// Not a plain query: when offline it also shows the toast, so callers only have to return.
bool IsOffline() {
    if (!FrizoConnectionState::IsAirplaneMode()) {
        return false;
    }
    ShowToast(FrizoUIToastMessage::kMiddle, "Toast_NoConnection");
    return true;
}

void CloseThePopup() {
    FrizoOutGameUIManager::Instance()->ClosePopUpUI(nullptr, true);
}

// A deletion that does not go through leaves everything as it was.
Routine Withdraw() {
    // Held by value in the routine, so it stays valid across the wait below even if the shared
    // User changes meanwhile.
    const std::optional<platform::AuthUser> user = FrizoFirebaseManager::User;
    if (!user) {
        co_return;
    }
    // Bridges the callback to the routine: the setter given to DeleteUser fills in the outcome,
    // and co_await resumes with it.
    Pending<platform::SignInOutcome> deleted;
    Use<platform::Authentication>().DeleteUser(*user, deleted.Setter());
    if (co_await deleted != platform::SignInOutcome::Success) {
        LogWarning("The account could not be deleted");
        co_return;
    }
    // Reached only after a successful deletion. Local data is reset before quitting, so the next
    // launch does not start with the deleted account's data.
    FrizoUserInfoManager::Instance()->ResetUserData();
    FrizoLoadingManager::QuitApp();
}

}  // namespace

// One button serves both Google and Apple. Either of them signs out here, while a guest or a
// Facebook player is offered Google.
void FrizoUIOption::OnClickPlatform() {
    const eLoginPlatform current = FrizoConnectionState::CurrentPlatform();
    if (current == eLoginPlatform::google || current == eLoginPlatform::apple) {
        OnClickSignOut();
    } else {
        OnClickSignIn(eLoginPlatform::google);
    }
}

void FrizoUIOption::OnClickFB() {
    if (FrizoConnectionState::CurrentPlatform() == eLoginPlatform::facebook) {
        OnClickSignOut();
    } else {
        OnClickSignIn(eLoginPlatform::facebook);
    }
}

void FrizoUIOption::OnClickSignIn(eLoginPlatform platform) {
    if (IsOffline()) {
        return;
    }
    // Read before linking starts, because a successful link can change the current platform and
    // OnSignedIn needs the old one for its log.
    const eLoginPlatform prev = FrizoConnectionState::CurrentPlatform();
    FrizoLoadingManager::Instance()->ShowLoginProcess();
    FrizoNetworkManager::Instance()->LinkWithPlatform(
        platform, Bind([this, platform, prev](ErrorType errorType, bool changeUser) {
            OnSignedIn(platform, prev, errorType, changeUser);
        }));
}

// Ends the login process shown by OnClickSignIn. A failure hides it, shows the error and logs
// nothing. A success either refreshes the lobby for another player, closes the settings in favour
// of the gift popup, or just updates the button captions. Each success then goes on to the log.
void FrizoUIOption::OnSignedIn(eLoginPlatform platform, eLoginPlatform prev, ErrorType errorType, bool changeUser) {
    const Handle<FrizoLoadingManager> loading = FrizoLoadingManager::Instance();
    if (errorType != ErrorType::SUCCESS) {
        loading->HideLoginProcess();
        const SocialPlatform* const social = SocialPlatform::Reporting(errorType);
        // Only the platform's own general failure is worth another try. Any other error, or one
        // that no platform reports, just closes the popup.
        const bool canRetry = social && errorType == social->failed;
        // The error popup is closed before the retry, which may open a popup of its own. The retry
        // goes through OnClickSignIn, so the connection is checked and the previous platform read
        // afresh.
        FrizoOutGameUIManager::Instance()->ShowErrorPopup(errorType, {Bind([this, canRetry, platform] {
                                                              CloseThePopup();
                                                              if (canRetry) {
                                                                  OnClickSignIn(platform);
                                                              }
                                                          })});
        return;
    }
    if (changeUser) {
        // Another player's account: the lobby shows that player from now on.
        loading->LobbyRefresh();
    } else if (FrizoOutGameUIManager::Instance()->ShowSyncAccountGiftPopup(platform)) {
        OnClickClose();
        loading->HideLoginProcess();
    } else {
        ChangeSignInButtonState();
        loading->HideLoginProcess();
    }
    // Logs 1 for the platform joined and 0 for the one left. Moving from Facebook to Google sends
    // both pairs, Google's first; a guest joining Google sends only Google's.
    if (const std::optional<std::string> parameter = LoginParameter(platform)) {
        LogPairs parameters{{*parameter, 1}};
        if (prev != eLoginPlatform::guest && LoginParameter(prev)) {
            parameters.push_back({*LoginParameter(prev), 0});
        }
        SendCustomEvent("Settings", std::move(parameters));
    }
}

// Only asks for confirmation. Nothing is signed out until the player accepts the warning.
void FrizoUIOption::OnClickSignOut() {
    if (IsOffline()) {
        return;
    }
    // Captured now, since after the logout the current platform no longer tells which account was
    // left.
    const eLoginPlatform prev = FrizoConnectionState::CurrentPlatform();
    const auto confirm = Bind([this, prev] {
        FrizoLoadingManager::Instance()->ShowLoginProcess();
        FrizoNetworkManager::Instance()->LogOut(
            Bind([this, prev](ErrorType errorType, bool changeUser) { OnSignedOut(prev, errorType, changeUser); }));
        CloseThePopup();
    });
    FrizoOutGameUIManager::Instance()->ShowSignOutAccountWarningPopup({confirm, CloseThePopup});
}

void FrizoUIOption::OnSignedOut(eLoginPlatform prev, ErrorType errorType, bool changeUser) {
    // Written for every outcome, success included, before the failure check below.
    LogWarning("[LOGIN]{},{}", static_cast<int>(errorType), changeUser);
    FrizoLoadingManager::Instance()->HideLoginProcess();
    if (errorType != ErrorType::SUCCESS) {
        return;
    }
    // The lobby is refreshed from the popup's callback, not right away, so the player gets to see
    // the notice first.
    FrizoOutGameUIManager::Instance()->ShowAccountDisconnectedPopup(
        [] { FrizoLoadingManager::Instance()->LobbyRefresh(); });
    if (const std::optional<std::string> parameter = LoginParameter(prev)) {
        SendCustomEvent("Settings", {{*parameter, 0}});
    }
}

// Local play has nobody to delete, and without a network nobody can be.
void FrizoUIOption::OnClickWithdraw() {
    // All three are needed: a network, a signed-in player and a user to delete. Withdraw looks at
    // User again because it may have gone while the popup was waiting for an answer.
    if (FrizoConnectionState::IsAirplaneMode() || !FrizoConnectionState::IsSignedIn() || !FrizoFirebaseManager::User) {
        return ShowToast(FrizoUIToastMessage::kMiddle, "Toast_NoConnection");
    }
    FrizoOutGameUIManager::Instance()->ShowAccountWithdrawPopup([] {
        // On something that outlives the screens, since the deletion ends the app.
        const Handle<FrizoLoadingManager> loading = FrizoLoadingManager::Instance();
        loading->StartRoutine(Withdraw());
    });
}

}  // namespace frizo
