// From a provider's proof to a session at the game's server.
#include "game/startup/sign_in/platform_adapter.h"

#include "engine/storage/settings.h"
#include "game/analytics/firebase_manager.h"
#include "game/foundation/localization/localization.h"
#include "game/foundation/save/cryp_player_prefs.h"
#include "game/player/user_info_manager.h"
#include "game/player/wallet/lobby_item_get.h"
#include "game/server/network_manager.h"
#include "game/server/web_request_builder.h"
#include "game/startup/app_controller.h"
#include "game/startup/loading_manager.h"
#include "game/startup/scene_names.h"
#include "game/startup/sign_in/apple_auth_adapter.h"
#include "game/startup/sign_in/facebook_manager.h"
#include "game/startup/sign_in/social_platform.h"
#include "platform/identity/google_sign_in.h"

namespace frizo {
namespace {

using platform::Authentication;
using platform::Credential;
using platform::GoogleSignIn;
using platform::IdentityProvider;
using platform::SignInOutcome;

LoginRequest MakeLoginRequest(std::string platformId, std::string token, eLoginPlatform platformType) {
    LoginRequest request{{.platformId = std::move(platformId),
                          .platformType = std::string(EnumName(platformType)),
                          .accessToken = std::move(token),
                          .appScopedUserId = FrizoFacebookManager::Instance()->AppScopedUserId(),
                          .device = WebRequestBuilder::GetLoginDevice()}};
    const std::string country = FrizoLocalization::GetCountryCode();
    request.param.device.country = country.empty() ? "us" : country;
    return request;
}

struct SignInEvents : Service {
    Event<> loggedIn;
};

}  // namespace

COMPONENT(FrizoPlatformAdapter) {
    FIELDS(appleAuthAdapter, DebugReachability);
}

Event<>& FrizoPlatformAdapter::OnLoggedIn() {
    return Use<SignInEvents>().loggedIn;
}

void FrizoPlatformAdapter::LogInAppStart(LoginCallback callback) {
    SetSignedIn(false);
    const eLoginPlatform stored = CurrentPlatform();
    LogIn(SocialPlatform::Of(stored) ? stored : eLoginPlatform::guest, std::move(callback), true);
}

void FrizoPlatformAdapter::LogIn(eLoginPlatform platformType, LoginCallback callback, bool /*isAppStart*/) {
    if (!callback) {
        callback = [](ErrorType, bool) {};
    }
    const SocialPlatform* const social = SocialPlatform::Of(platformType);
    if (IsAirplaneMode()) {
        callback(ErrorType::NOT_CONNECTED, false);
    } else if (social && !UserPermission::Allows(social->permission)) {
        callback(social->blocked, false);
    } else if (social || platformType == eLoginPlatform::guest) {
        StartRoutine(SignIn(platformType, std::move(callback)));
    }
}

Routine FrizoPlatformAdapter::SignIn(eLoginPlatform platformType, LoginCallback callback) {
    // Or a failure would go on as whoever signed in before.
    FrizoFirebaseManager::User.reset();
    co_await Authenticate(platformType);

    const std::optional<platform::AuthUser> user = FrizoFirebaseManager::User;
    std::optional<std::string> token;
    if (user) {
        Pending<std::optional<std::string>> answer;
        Use<Authentication>().RequestIdToken(*user, answer.Setter());
        token = co_await answer;
    }
    if (!token) {
        LogWarning("The {} sign-in brought no user", EnumName(platformType));
        callback(SocialPlatform::FailureOf(platformType), false);
        co_return;
    }
    FrizoFirebaseManager::AccessToken = *token;
    co_await LoginPlatform(user->userId, *token, platformType, callback);
}

Routine FrizoPlatformAdapter::Authenticate(eLoginPlatform platformType) {
    switch (platformType) {
        case eLoginPlatform::google:
            return AuthenticateWithGoogle();
        case eLoginPlatform::apple:
            return AuthenticateWithApple();
        case eLoginPlatform::facebook:
            return AuthenticateWithFacebook();
        default:
            return FirebaseSignIn(std::nullopt);
    }
}

Routine FrizoPlatformAdapter::AuthenticateWithGoogle() {
    std::optional<std::string> idToken;
    co_await SignInToGoogle(true, idToken);
    if (idToken) {
        co_await FirebaseSignIn(Credential{IdentityProvider::Google, *idToken, {}});
    }
}

// A configuration made first, by a sign-in that also asks for the e-mail, stays in force.
Routine FrizoPlatformAdapter::SignInToGoogle(bool requestEmail, std::optional<std::string>& idToken) {
    GoogleSignIn& google = Use<GoogleSignIn>();
    if (!google.configuration) {
        google.configuration = {
            .webClientId = GoogleSignIn::WebClientId(), .requestEmail = requestEmail, .requestIdToken = true};
    }
    Pending<GoogleSignIn::Result> silent;
    google.SignInSilently(silent.Setter());
    GoogleSignIn::Result result = co_await silent;
    if (result.outcome == SignInOutcome::Failed) {
        Pending<GoogleSignIn::Result> interactive;
        google.SignIn(interactive.Setter());
        result = co_await interactive;
    }
    if (result.outcome == SignInOutcome::Success) {
        idToken = std::move(result.idToken);
    }
}

Routine FrizoPlatformAdapter::AuthenticateWithApple() {
    appleAuthAdapter->Initialize();
    co_await appleAuthAdapter->SignInWithApple();
    if (!appleAuthAdapter->IsLoginSuccess) {
        co_return;
    }
    if (!appleAuthAdapter->NewCredential) {
        FrizoFirebaseManager::User = Use<Authentication>().CurrentUser();
        co_return;
    }
    const AppleUser& apple = appleAuthAdapter->appleUser;
    co_await FirebaseSignIn(Credential{IdentityProvider::Apple, apple.IdToken, apple.RawNonce});
    // A stored credential stands for the service's current user, who after a failure is somebody else.
    if (!FrizoFirebaseManager::User) {
        FrizoAppleAuthAdapter::ClearCredential();
    }
}

Routine FrizoPlatformAdapter::AuthenticateWithFacebook() {
    std::optional<platform::Facebook::AccessToken> fbToken;
    co_await FrizoFacebookManager::Instance()->Login([&fbToken](const auto& token) { fbToken = token; });
    if (fbToken) {
        co_await FirebaseSignIn(Credential{IdentityProvider::Facebook, fbToken->text, {}});
    }
}

Routine FrizoPlatformAdapter::FirebaseSignIn(std::optional<Credential> credential) {
    Pending<std::optional<platform::AuthUser>> answer;
    if (credential) {
        Use<Authentication>().SignInWithCredential(*credential, answer.Setter());
    } else {
        Use<Authentication>().SignInAnonymously(answer.Setter());
    }
    FrizoFirebaseManager::User = co_await answer;
}

Routine FrizoPlatformAdapter::LoginPlatform(std::string platformId, std::string token, eLoginPlatform platformType,
                                            LoginCallback callback) {
    Pending<FrizoResponse<LoginResponseData>> reply;
    co_await FrizoNetworkManager::Instance()->SendToServer<LoginResponseData>(
        FrizoAPI::AuthLogin, MakeLoginRequest(platformId, token, platformType),
        [reply](const auto& response, const auto& /*error*/) { reply.Set(response); });
    const FrizoResponse<LoginResponseData> answer = co_await reply;

    if (answer.code != ErrorType::SUCCESS) {
        if (platformType == eLoginPlatform::guest) {
            SetCurrentPlatform(platformType);
        }
        callback(answer.code, false);
        co_return;
    }
    const LoginResponseData& account = answer.data.value();
    if (!account.IsBanned()) {
        callback(ErrorType::SUCCESS, AdoptAccount(account, platformType));
        OnLoggedIn().Raise();
    } else if (Scenes::ActiveName() == kStartScene) {
        FrizoLoadingManager::Instance()->ShowBannedMessage(account.blockBeginDt, account.blockEndDt,
                                                           account.blockReason);
        callback(ErrorType::SUCCESS, false);
    } else {
        // The title signs in again, and tells the player.
        SetCurrentPlatform(platformType);
        FrizoAppController::Instance()->AppRestart();
    }
}

bool FrizoPlatformAdapter::AdoptAccount(const LoginResponseData& account, eLoginPlatform platformType) {
    const int64_t storedSeq = CrypPlayerPrefs::GetLong(FrizoNetworkManager::kUserSeqKey);
    const bool changeAccount = storedSeq != 0 && storedSeq != account.userSeq;
    FrizoNetworkManager& network = *FrizoNetworkManager::Instance();
    network.userSeq = account.userSeq;
    network.accessToken = account.accessToken;

    if (account.newUser || changeAccount) {
        // A guest's account is this device's own even when it is not new: the answer that made it may have been lost.
        const bool isOwn = account.newUser || platformType == eLoginPlatform::guest;
        if (!isOwn || storedSeq != FrizoNetworkManager::kPlayedOnlyLocally) {
            // The policy was answered by whoever holds the device, not by an account: asking again at the next
            // start would be the same question twice.
            const int policyShown = Settings::GetInt(FrizoLoadingManager::IS_APP_FIRST_START);
            FrizoUserInfoManager::Instance()->ResetUserData();
            Settings::SetInt(FrizoLoadingManager::IS_APP_FIRST_START, policyShown);
        }
        FrizoUILobbyItemGet::Clear();
    }
    CrypPlayerPrefs::SetBool("changeUser", changeAccount);
    CrypPlayerPrefs::SetBool("newUser", account.newUser);
    CrypPlayerPrefs::SetLong(FrizoNetworkManager::kUserSeqKey, account.userSeq);
    CrypPlayerPrefs::SetString(FrizoNetworkManager::kAccessTokenKey, account.accessToken);
    FrizoFirebaseManager::Instance()->SetCustomerID(std::to_string(account.userSeq));
    SetCurrentPlatform(platformType);
    SetSignedIn(true);
    // An earlier attempt may not have got through; this one has.
    SetForcedOfflineMode(false);
    return changeAccount;
}

}  // namespace frizo
