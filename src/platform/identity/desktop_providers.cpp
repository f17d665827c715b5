// The desktop's stand-ins for the identity services. A provider's token is the account's id; Apple's also carries the
// nonce that it was asked for with.
#include "engine/crypto/crypto.h"
#include "platform/identity/apple_sign_in.h"
#include "platform/identity/desktop_identity.h"
#include "platform/identity/facebook.h"
#include "platform/identity/google_sign_in.h"

namespace platform {
namespace {

namespace crypto = engine::crypto;
using IdentityProvider::Anonymous;
using IdentityProvider::Apple;
using IdentityProvider::Google;

constexpr size_t kTokenBytes = 16;

// The accounts, authorisations and current user are held in this one service, so what one provider
// changes here the others see at once.
DesktopIdentity& Identity() {
    return engine::Use<DesktopIdentity>();
}

// Queues the callback for DesktopIdentity's next Input phase, so it never runs inside the call
// that asked. The lambda copies the callback and its results, because the caller's locals are gone
// by then.
template <class Callback, class... Result>
void Answer(Callback callback, Result... result) {
    Identity().Answer([=] { callback(result...); });
}

std::string RandomToken() {
    return crypto::ToHex(crypto::RandomBytes(kTokenBytes));
}

// The account and the nonce joined by a dot: account "apple-ab" and nonce "12" give "apple-ab.12".
// LoginWithAppleId issues this text and IsProven builds it again, so both must use this function.
std::string AppleToken(const std::string& nonce) {
    return Identity().Account(Apple) + "." + nonce;
}

class DesktopAuthentication : public Authentication {
  public:
    std::optional<AuthUser> CurrentUser() const override {
        const std::string& id = Identity().CurrentUserId();
        return id.empty() ? std::nullopt : std::optional(AuthUser{id});
    }

    void SignInAnonymously(UserCallback callback) override {
        const bool succeeds = Identity().outcomes[Anonymous] == SignInOutcome::Success;
        if (!succeeds || Identity().authenticationFails) {
            return Answer(callback, std::nullopt);
        }
        // The guest's account is the user's id, and the directory is not asked. Account makes it
        // on first use and returns the same one until ForgetGuest erases it.
        SignInAs(Identity().Account(Anonymous), callback);
    }

    // The user who holds the account; without a directory, the account is a user of its own.
    void SignInWithCredential(const Credential& credential, UserCallback callback) override {
        // Checked before anything is stored, so a refused credential leaves the current user as it
        // was.
        if (!IsProven(credential) || Identity().authenticationFails) {
            return Answer(callback, std::nullopt);
        }
        // The user id is left empty, since who holds the account is what is being asked.
        const IdentityCall call = CallFor(credential, "");
        if (Identity().directoryUrl.empty()) {
            return SignInAs(call.account, callback);
        }
        Identity().AskDirectory(IdentityCall::kSignIn, call, [callback](std::optional<IdentityAnswer> answer) {
            if (!answer) {
                return callback(std::nullopt);
            }
            // Stored before the callback runs, so that CurrentUser already gives the new user
            // inside it.
            Identity().SetCurrentUserId(answer->userId);
            callback(AuthUser{answer->userId});
        });
    }

    void RequestIdToken(const AuthUser&, std::function<void(std::optional<std::string>)> callback) override {
        Answer(callback, Identity().authenticationFails ? std::nullopt : std::optional(RandomToken()));
    }

    void LinkWithCredential(const AuthUser& user, const Credential& credential, LinkCallback callback) override {
        // Only an outcome other than Linked is forced. Linked goes on to the directory as if
        // nothing were set, because the linked user's id comes from its answer.
        const std::optional<LinkOutcome> forced = Identity().linkOutcome;
        if (forced && *forced != LinkOutcome::Linked) {
            return Answer(callback, *forced, std::optional<AuthUser>());
        }
        if (!IsProven(credential) || Identity().authenticationFails) {
            return Answer(callback, LinkOutcome::Failed, std::optional<AuthUser>());
        }
        // Without a directory, AskDirectory answers with nothing, and the link ends as Failed.
        Identity().AskDirectory(IdentityCall::kLink, CallFor(credential, user.userId),
                                [callback](std::optional<IdentityAnswer> answer) {
                                    // The lost answer is looked at only here, after the directory
                                    // has done its work: the link may hold there while the game is
                                    // told Failed.
                                    if (!answer || Identity().linkAnswerLost) {
                                        callback(LinkOutcome::Failed, std::nullopt);
                                    } else if (answer->inUse) {
                                        callback(LinkOutcome::CredentialInUse, std::nullopt);
                                    } else if (answer->alreadyLinked) {
                                        callback(LinkOutcome::AlreadyLinked, std::nullopt);
                                    } else {
                                        callback(LinkOutcome::Linked, AuthUser{answer->userId});
                                    }
                                });
    }

    // Erases the guest's account and the current user. The other providers' accounts and
    // authorisations stay, so signing in there again uses the same account.
    void SignOut() override { Identity().ForgetGuest(); }

    void DeleteUser(const AuthUser& user, std::function<void(SignInOutcome)> callback) override {
        if (Identity().authenticationFails) {
            return Answer(callback, SignInOutcome::Failed);
        }
        Identity().AskDirectory(IdentityCall::kDelete, {.userId = user.userId},
                                [callback](std::optional<IdentityAnswer> answer) {
                                    // The device forgets the user only once the directory has
                                    // answered. After a failure the user is still signed in, and
                                    // the deletion can be asked for again.
                                    if (answer) {
                                        Identity().ForgetGuest();
                                    }
                                    callback(answer ? SignInOutcome::Success : SignInOutcome::Failed);
                                });
    }

  private:
    // Apple's token carries the digest given at login, so the raw nonce is hashed and written as
    // hex before comparing; a login given the digest in another form would not match. For the
    // other providers the token is the account itself. Account makes and saves a missing account,
    // so even this check can write the identity file.
    static bool IsProven(const Credential& credential) {
        const std::string expected = credential.provider == Apple
                                         ? AppleToken(crypto::ToHex(crypto::Sha256(credential.rawNonce)))
                                         : Identity().Account(credential.provider);
        return credential.token == expected;
    }

    // The account is taken from DesktopIdentity and not from the token, because Apple's token has
    // the nonce attached.
    static IdentityCall CallFor(const Credential& credential, std::string userId) {
        return {DesktopIdentity::NameOf(credential.provider), Identity().Account(credential.provider),
                std::move(userId)};
    }

    // The user is current at once, while the callback waits for the next frame, so CurrentUser can
    // run ahead of it.
    static void SignInAs(const std::string& userId, const UserCallback& callback) {
        Identity().SetCurrentUserId(userId);
        Answer(callback, std::optional(AuthUser{userId}));
    }
};

class DesktopGoogle : public GoogleSignIn {
  public:
    // Shows no prompt, so promptsShown does not count it. It fails unless an earlier SignIn
    // succeeded and was not revoked; after that, it ends as the outcome set for Google says.
    void SignInSilently(Callback callback) override {
        Report(Identity().IsAuthorized(Google) ? Identity().outcomes[Google] : SignInOutcome::Failed, callback);
    }

    void SignIn(Callback callback) override { Report(Identity().Prompt(Google), callback); }
    void SignOut() override { Identity().Revoke(Google); }

  private:
    void Report(SignInOutcome outcome, const Callback& callback) const {
        // A token is given only if the configuration asks for one. Without that the sign-in still
        // reports Success, with an empty token.
        const bool hasToken = outcome == SignInOutcome::Success && configuration && configuration->requestIdToken;
        Answer(callback, Result{outcome, hasToken ? Identity().Account(Google) : ""});
    }
};

class DesktopApple : public AppleSignIn {
  public:
    bool IsSupported() const override { return true; }

    void GetCredentialState(const std::string& user, std::function<void(CredentialState)> callback) override {
        // A different user is NotFound, whatever the authorisation. Revoke leaves the account in
        // place, so the player's own id then gives Revoked.
        if (user != Identity().Account(Apple)) {
            return Answer(callback, CredentialState::NotFound);
        }
        Answer(callback, Identity().IsAuthorized(Apple) ? CredentialState::Authorized : CredentialState::Revoked);
    }

    void LoginWithAppleId(LoginOptions, const std::string& nonce, Callback callback) override {
        if (Identity().Prompt(Apple) != SignInOutcome::Success) {
            return Answer(callback, std::nullopt);
        }
        // The token is bound to this login's nonce, while the authorisation code is random and
        // kept nowhere.
        Answer(callback, AppleIdCredential{Identity().Account(Apple), RandomToken(), AppleToken(nonce)});
    }
};

class DesktopFacebook : public Facebook {
  public:
    void Initialize(std::function<void()> onInitialized, std::function<void(bool)> onGameShown) override {
        setGameShown = std::move(onGameShown);
        // With facebookStarts off, onInitialized is never called and IsInitialized stays false.
        if (Identity().facebookStarts) {
            Identity().Answer([this, onInitialized] {
                // Set first, so that IsInitialized is true within the callback. The queued lambda
                // holds this object, which must live until it has run.
                isInitialized = true;
                onInitialized();
            });
        }
    }

    bool IsInitialized() const override { return isInitialized; }
    void ActivateApp() override {}

    std::optional<AccessToken> CurrentAccessToken() const override {
        if (!Identity().IsAuthorized(IdentityProvider::Facebook)) {
            return std::nullopt;
        }
        const std::string account = Identity().Account(IdentityProvider::Facebook);
        // Both fields hold the account, which is also the token that IsProven expects for
        // Facebook.
        return AccessToken{account, account};
    }

    void LogInWithReadPermissions(const std::vector<std::string>&, LoginCallback callback) override {
        // The game is told that it is hidden now, and that it is shown again in the next frame,
        // just before the result. Cancelled and Failed look alike to the caller: both give no
        // token.
        setGameShown(false);
        const bool succeeds = Identity().Prompt(IdentityProvider::Facebook) == SignInOutcome::Success;
        Identity().Answer([this, succeeds, callback] {
            setGameShown(true);
            callback(succeeds ? CurrentAccessToken() : std::nullopt);
        });
    }

    void LogOut() override { Identity().Revoke(IdentityProvider::Facebook); }

    // Nobody here has a picture.
    void GraphGet(const std::string& path, GraphCallback callback) override {
        // Noted before the path is looked at, so paths that get no answer are listed too.
        Identity().graphPaths.push_back(path);
        std::optional<GraphAnswer> answer;
        if (path == "/me") {
            answer = {.json = R"({"name":"Desktop Player"})"};
        } else if (path == "/me/friends") {
            // Wraps the list in an object under "data"; with no friends set, the answer is
            // {"data":[]}.
            answer = {.json = R"({"data":)" + engine::ToJson(Identity().facebookFriends) + "}"};
        }
        Answer(callback, answer);
    }

  private:
    // Empty until Initialize stores it. LogInWithReadPermissions calls it unchecked, and calling
    // an empty std::function throws, so Initialize has to come first.
    std::function<void(bool)> setGameShown;
    bool isInitialized = false;
};

}  // namespace

std::unique_ptr<Authentication> Authentication::MakeDefault() {
    return std::make_unique<DesktopAuthentication>();
}

std::unique_ptr<GoogleSignIn> GoogleSignIn::MakeDefault() {
    return std::make_unique<DesktopGoogle>();
}

std::string GoogleSignIn::WebClientId() {
    return GOOGLE_WEB_CLIENT_ID;
}

std::unique_ptr<AppleSignIn> AppleSignIn::MakeDefault() {
    return std::make_unique<DesktopApple>();
}

std::unique_ptr<Facebook> Facebook::MakeDefault() {
    return std::make_unique<DesktopFacebook>();
}

}  // namespace platform
