// Linking a guest's progress to a platform's account, and signing out.
#include "game/analytics/firebase_manager.h"
#include "game/foundation/save/cryp_player_prefs.h"
#include "game/foundation/save/save_local_util.h"
#include "game/startup/loading_manager.h"
#include "game/startup/scene_names.h"
#include "game/startup/sign_in/apple_auth_adapter.h"
#include "game/startup/sign_in/facebook_manager.h"
#include "game/startup/sign_in/platform_adapter.h"
#include "game/startup/sign_in/social_platform.h"
#include "platform/identity/facebook.h"
#include "platform/identity/google_sign_in.h"

namespace frizo {
namespace {

using platform::Authentication;
using platform::Credential;
using platform::IdentityProvider;
using platform::LinkOutcome;

// Read and cleared by the out-game screens, which give the gift for it.
constexpr const char* kLinkedKey = "LinkWithPlatform";
// What the device knows of each platform and the account, so that the gift comes once for each platform newly on
// it: by a link that says so, or by an earlier one whose answer was lost. A platform that was on the account before
// gets none, also after a reinstall, since the account says so.
enum class LinkState {
    Unknown = 0,
    Asked = 1,  // A link was asked for and its answer not heard: it may have gone through.
    OnTheAccount = 2,
};

std::string StateKey(eLoginPlatform platformType) {
    return Format("LinkWithPlatform_{0}", EnumName(platformType));
}

LinkState StateOf(eLoginPlatform platformType) {
    return static_cast<LinkState>(CrypPlayerPrefs::GetInt(StateKey(platformType)));
}

void SetState(eLoginPlatform platformType, LinkState state) {
    CrypPlayerPrefs::SetInt(StateKey(platformType), static_cast<int>(state));
}

// Before the link leaves; answers the state before it.
LinkState NoteAsked(eLoginPlatform platformType) {
    const LinkState before = StateOf(platformType);
    if (before != LinkState::OnTheAccount) {
        SetState(platformType, LinkState::Asked);
    }
    return before;
}

// True when the answer owes the gift. Without an answer what was asked stays noted; an answer that the platform is
// not on the account leaves what was known before.
bool NoteAnswer(eLoginPlatform platformType, LinkOutcome outcome, LinkState before) {
    switch (outcome) {
        case LinkOutcome::Linked:
            SetState(platformType, LinkState::OnTheAccount);
            return true;
        case LinkOutcome::AlreadyLinked:
            SetState(platformType, LinkState::OnTheAccount);
            return before == LinkState::Asked;
        case LinkOutcome::Failed:
            return false;
        default:
            SetState(platformType, before);
            return false;
    }
}

struct LinkResult {
    LinkOutcome outcome = LinkOutcome::Failed;
    std::optional<platform::AuthUser> user;
};

}  // namespace

void FrizoPlatformAdapter::LinkWithPlatform(eLoginPlatform platformType, LoginCallback callback, bool /*isAppStart*/) {
    const SocialPlatform* const social = SocialPlatform::Of(platformType);
    if (IsAirplaneMode()) {
        if (callback) {
            callback(ErrorType::NOT_CONNECTED, false);
        }
    } else if (social && !UserPermission::Allows(social->permission)) {
        if (callback) {
            callback(social->blocked, false);
        }
    } else if (social) {
        StartRoutine(Link(platformType, callback ? std::move(callback) : [](ErrorType, bool) {}));
    }
}

Routine FrizoPlatformAdapter::Link(eLoginPlatform platformType, LoginCallback callback) {
    std::optional<Credential> credential;
    co_await ProveIdentity(platformType, credential);
    if (!credential) {
        callback(SocialPlatform::FailureOf(platformType), false);
        co_return;
    }
    co_await LinkWithCredentialAsync(platformType, std::move(*credential), std::move(callback));
}

Routine FrizoPlatformAdapter::ProveIdentity(eLoginPlatform platformType, std::optional<Credential>& credential) {
    switch (platformType) {
        case eLoginPlatform::google: {
            std::optional<std::string> idToken;
            co_await SignInToGoogle(false, idToken);
            if (idToken) {
                credential = Credential{IdentityProvider::Google, std::move(*idToken), {}};
            }
            break;
        }
        case eLoginPlatform::apple:
            // Always anew, so that the player chooses the Apple account to link.
            appleAuthAdapter->Initialize();
            FrizoAppleAuthAdapter::ClearCredential();
            co_await appleAuthAdapter->SignInWithApple();
            if (appleAuthAdapter->IsLoginSuccess) {
                const AppleUser& apple = appleAuthAdapter->appleUser;
                credential = Credential{IdentityProvider::Apple, apple.IdToken, apple.RawNonce};
            }
            break;
        case eLoginPlatform::facebook: {
            std::optional<platform::Facebook::AccessToken> fbToken;
            co_await FrizoFacebookManager::Instance()->Login([&fbToken](const auto& token) { fbToken = token; });
            if (fbToken) {
                credential = Credential{IdentityProvider::Facebook, fbToken->text, {}};
            }
            break;
        }
        default:
            break;
    }
}

Routine FrizoPlatformAdapter::LinkWithCredentialAsync(eLoginPlatform platformType, Credential credential,
                                                      LoginCallback callback) {
    IsSuccessfully = false;
    IsCanceled = false;
    // Only a signed-in player is offered a link; without a user there is nothing to add the account to.
    const std::optional<platform::AuthUser> user = FrizoFirebaseManager::User;
    if (!user) {
        callback(SocialPlatform::FailureOf(platformType), false);
        co_return;
    }
    const LinkState before = NoteAsked(platformType);
    Pending<LinkResult> answer;
    Use<Authentication>().LinkWithCredential(*user, credential,
                                             [answer](LinkOutcome outcome, std::optional<platform::AuthUser> linked) {
                                                 answer.Set({outcome, std::move(linked)});
                                             });
    const LinkResult result = co_await answer;
    IsCanceled = result.outcome == LinkOutcome::Cancelled;
    IsSuccessfully = result.outcome == LinkOutcome::Linked;
    const bool isOnTheAccount = IsSuccessfully || result.outcome == LinkOutcome::AlreadyLinked;
    if (NoteAnswer(platformType, result.outcome, before)) {
        CrypPlayerPrefs::SetBool(kLinkedKey, true);
    }
    if (IsCanceled) {
        callback(ErrorType::USER_CANCEL, false);
        co_return;
    }
    if (result.outcome == LinkOutcome::CredentialInUse) {
        OfferAccountInUse(platformType, std::move(callback));
        co_return;
    }
    // Any other failure, a lost connection say, must not offer the other account, whose sign-in wipes the progress.
    if (!isOnTheAccount) {
        LogWarning("The {} link failed", EnumName(platformType));
        callback(SocialPlatform::FailureOf(platformType), false);
        co_return;
    }
    // A platform that the account holds already signs in as it is.
    const platform::AuthUser linked = result.user.value_or(*user);
    FrizoFirebaseManager::User = linked;
    Pending<std::optional<std::string>> token;
    Use<Authentication>().RequestIdToken(linked, token.Setter());
    const std::optional<std::string> idToken = co_await token;
    if (!idToken) {
        callback(SocialPlatform::FailureOf(platformType), false);
        co_return;
    }
    FrizoFirebaseManager::AccessToken = *idToken;
    co_await LoginPlatform(linked.userId, *idToken, platformType, callback);
}

// The account belongs to somebody else: the player may play on as that player, and leave this progress behind.
void FrizoPlatformAdapter::OfferAccountInUse(eLoginPlatform platformType, LoginCallback callback) {
    const Handle<FrizoLoadingManager> loading = FrizoLoadingManager::Instance();
    if (loading->IsShowLoadingIndicator()) {
        loading->ShowLoadingIndicator(false);
    }
    const auto switchAccount = Bind([this, platformType, callback] {
        const Handle<FrizoLoadingManager> popups = FrizoLoadingManager::Instance();
        popups->HideAccountWarningPopup();
        if (platformType == eLoginPlatform::apple) {
            FrizoAppleAuthAdapter::ClearCredential();
        }
        if (Scenes::ActiveName() == kStartScene) {
            popups->ShowLoadingIndicator(true);
        }
        LogIn(platformType, callback, false);
    });
    const auto keepAccount = [callback] {
        FrizoLoadingManager::Instance()->HideAccountWarningPopup();
        callback(ErrorType::USER_CANCEL, false);
    };
    loading->ShowAccountWarningPopup({switchAccount, keepAccount});
}

void FrizoPlatformAdapter::LogOut(bool isConversion, LoginCallback callback) {
    Use<Authentication>().SignOut();
    FrizoFirebaseManager::User.reset();
    switch (CurrentPlatform()) {
        case eLoginPlatform::facebook:
            Use<platform::Facebook>().LogOut();
            FrizoFacebookManager::Instance()->LogOut();
            break;
        case eLoginPlatform::apple:
            // Also the platform, the policy's mark and Apple's credential.
            FrizoSaveLocalUtil::DeleteAllKey();
            break;
        case eLoginPlatform::google:
            Use<platform::GoogleSignIn>().SignOut();
            break;
        default:
            break;
    }
    if (!isConversion) {
        LogIn(eLoginPlatform::guest, std::move(callback), false);
    }
}

}  // namespace frizo
