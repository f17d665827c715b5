// Signing in on the title, and what the player is offered when that fails.
#include "game/analytics/firebase_manager.h"
#include "game/screens/popups/simple_popup.h"
#include "game/server/connection_state.h"
#include "game/server/network_manager.h"
#include "game/startup/app_controller.h"
#include "game/startup/loading_manager.h"
#include "game/startup/sign_in/facebook_manager.h"
#include "game/startup/sign_in/social_platform.h"
#include "game/startup/title/title_controller.h"

namespace frizo {
namespace {

// Measured in unscaled time: a wait that begins at 100 is given up at 110.
constexpr double kServiceStartLimitSeconds = 10;

// The flags outlive the restart, so that the title then finds itself offline for the rest of the run.
void RestartOffline() {
    // All three flags have to be set before the restart. The airplane flag is the one that
    // TitleRoutine tests to skip StartOnline and set up local play.
    FrizoConnectionState::SetCheckNetworkOff(true);
    FrizoConnectionState::SetForcedOfflineMode(true);
    FrizoConnectionState::SetAirplaneMode(true);
    FrizoAppController::Instance()->AppRestart();
}

}  // namespace

// Ends when both services are ready or when the limit has passed, and doesn't say which. Callers
// have to ask AreSignInServicesReady afterwards.
Routine FrizoLoadingManager::StartSignInServices() {
    FrizoFirebaseManager::Instance()->CheckFirebaseVersion();
    FrizoFacebookManager::Initialize();
    const double limit = Time::UnscaledNow() + kServiceStartLimitSeconds;
    co_await Until([limit] { return AreSignInServicesReady() || Time::UnscaledNow() >= limit; });
}

bool FrizoLoadingManager::AreSignInServicesReady() {
    // Both are required whichever platform the player uses, so one that fails to start holds up a
    // guest's sign-in as well.
    return FrizoFirebaseManager::IsAvailable && FrizoFacebookManager::IsInitialized();
}

// StartOnline calls this twice, with false before the login buttons and with true after the start
// button. A player whose platform is known signs in on the first call, and the second returns at
// once. A player without one passes the first call and signs in on the second, unless a platform
// was set in between.
Routine FrizoLoadingManager::DoFirstLogin(bool isPlatformNone) {
    if (isPlatformNone != (FrizoConnectionState::CurrentPlatform() == eLoginPlatform::None)) {
        co_return;
    }
    while (true) {
        // Each attempt gets its own Pending, so an answer can only settle the attempt that asked
        // for it.
        Pending<ErrorType> answer;
        FrizoNetworkManager::Instance()->LoginAppStart([answer](ErrorType code, bool) { answer.Set(code); });
        const ErrorType code = co_await answer;
        if (code == ErrorType::SUCCESS) {
            break;
        }
        // The reason is shown and closed before the offer opens. The loop goes round again only on
        // a retry, since the other choice restarts the app.
        co_await ExplainFailedLogin(code);
        co_await OfferOfflinePlay();
        titleController->ShowLoadingLabel();
    }
    // A banned player stays here, with the message that quits.
    co_await Until(FrizoConnectionState::IsProcessEnded);
}

// For a platform that SocialPlatform doesn't know, such as none at all, nothing is opened here,
// and the wait at the end passes unless a popup is already up.
Routine FrizoLoadingManager::ExplainFailedLogin(ErrorType code) {
    const SocialPlatform* const social = SocialPlatform::Of(FrizoConnectionState::CurrentPlatform());
    if (social && code == social->blocked) {
        ShowMsgPopup(social->TextKey("Blocked_Title"), social->TextKey("Blocked_Desc"), social->TextKey("Blocked_Try"));
    } else if (social) {
        titleController->ShowLoginInfo(social->platform, {});
    }
    co_await While([this] { return msgPopup->IsLive() || titleController->IsToastPopupOpened(); });
}

// Ends when the player chooses to retry.
Routine FrizoLoadingManager::OfferOfflinePlay() {
    Pending<> retry;
    // The order is offline first, retry second. RestartOffline never settles the Pending, so after
    // that choice this routine simply waits until the restart.
    ShowForcedOfflinePopUp({RestartOffline, retry.Setter()});
    co_await retry;
    HideAccountWarningPopup();
}

void FrizoLoadingManager::OfferOfflineAfterRestarts() {
    ShowLoadingIndicator(false);
    // Neither action hides the popup, because both end in a restart. The count of restarts is
    // forgotten first, so that it no longer stands against the new run.
    ShowForcedOfflinePopUp({RestartOffline, [] {
                                FrizoAppController::ForgetServerRestarts();
                                FrizoAppController::Instance()->AppRestart();
                            }});
}

void FrizoLoadingManager::SaveProgress(eLoginPlatform platform, std::function<void(bool)> callback) {
    ShowLoadingIndicator(true);
    // Runs for every answer: the callback hears first whether it worked, and then the title gets
    // the code, SUCCESS included.
    const LoginCallback onAnswer = Bind([this, callback](ErrorType code, bool /*accountChanged*/) {
        callback(code == ErrorType::SUCCESS);
        titleController->ShowLoginCanceled(code);
    });
    // Only a player with no platform at all logs in afresh. A guest already has an account, which
    // is linked to the chosen platform instead.
    if (FrizoConnectionState::CurrentPlatform() == eLoginPlatform::None) {
        FrizoNetworkManager::Instance()->Login(platform, onAnswer);
    } else {
        FrizoNetworkManager::Instance()->LinkWithPlatform(platform, onAnswer);
    }
}

}  // namespace frizo
