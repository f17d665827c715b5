/*
 * Signs the player in with Apple, from a stored credential where that still holds and through a
 * new Apple login otherwise. SignInWithApple runs both ways and leaves the outcome in
 * IsLoginSuccess and appleUser. The user id, the authorization code and the identity token are
 * kept in CrypPlayerPrefs, the last two under keys built from the id, so the id has to be known
 * before they can be read or deleted.
 */
#include "game/startup/sign_in/apple_auth_adapter.h"

#include "engine/crypto/crypto.h"
#include "game/foundation/save/cryp_player_prefs.h"
#include "platform/identity/apple_sign_in.h"

namespace frizo {
namespace {

using platform::AppleSignIn;

std::string AuthCodeKey(const std::string& user) {
    return user + "_AuthCode";
}

std::string IdTokenKey(const std::string& user) {
    return user + "_IdToken";
}

// Two hex digits come from one byte, so digits(8) draws 4 random bytes, and the whole 8-4-4-4-12
// pattern draws 16. The counts have to be even.
std::string NewGuid() {
    const auto digits = [](size_t count) { return crypto::ToHex(crypto::RandomBytes(count / 2)); };
    return fmt::format("{}-{}-{}-{}-{}", digits(8), digits(4), digits(4), digits(4), digits(12));
}

// The raw value stays in AppleUser, and only its hash goes to Apple with the login. The fields not
// named here start out empty, which also clears what an earlier sign-in left.
AppleUser UserWithFreshNonce() {
    const std::string rawNonce = NewGuid();
    return {.RawNonce = rawNonce, .Nonce = FrizoAppleAuthAdapter::GenerateNonce(rawNonce)};
}

}  // namespace

COMPONENT(FrizoAppleAuthAdapter) {}

std::string FrizoAppleAuthAdapter::GenerateNonce(std::string_view rawNonce) {
    return crypto::ToHex(crypto::Sha256(rawNonce));
}

void FrizoAppleAuthAdapter::Initialize() {
    AppleSignIn& apple = Use<AppleSignIn>();
    if (apple.IsSupported()) {
        // Removing the old listener first keeps a repeated Initialize from adding a second one.
        apple.credentialsRevoked.RemoveAllOf(this);
        // Without the id, SignInWithApple passes over the stored credential and asks for a new
        // login.
        apple.credentialsRevoked.Add(this, [] { CrypPlayerPrefs::DeleteKey(AppleUserIdKey); });
        NewCredential = true;
    }
}

Routine FrizoAppleAuthAdapter::SignInWithApple() {
    // Reset first, so that an early return reads as a failed sign-in and not as the result of the
    // last one.
    IsLoginSuccess = false;
    if (!Use<AppleSignIn>().IsSupported()) {
        co_return;
    }
    if (Use<platform::Authentication>().CurrentUser() && CrypPlayerPrefs::HasKey(AppleUserIdKey)) {
        const std::string storedId = CrypPlayerPrefs::GetString(AppleUserIdKey);
        if (storedId.empty()) {
            co_return;
        }
        co_await CheckCredential(storedId);
        LoadCredential();
        // Apple's approval alone isn't enough: without both the code and the token there is
        // nothing to sign in with, so the remains are deleted and the new login below takes over.
        if (appleUser.AuthCode.empty() || appleUser.IdToken.empty()) {
            ClearCredential();
            IsLoginSuccess = false;
        }
    }
    // Tells that the stored credential didn't serve, and stays true even when the new login then
    // fails.
    NewCredential = !IsLoginSuccess;
    if (NewCredential) {
        co_await LoginWithAppleId();
    }
}

// The id is taken by value, so the coroutine has its own copy while it waits for Apple.
Routine FrizoAppleAuthAdapter::CheckCredential(std::string appleUserId) {
    using State = AppleSignIn::CredentialState;
    Pending<State> answer;
    Use<AppleSignIn>().GetCredentialState(appleUserId, answer.Setter());
    const State state = co_await answer;
    // Only a definite no deletes the id. After an error it is kept for a later try, though this
    // sign-in still counts as not authorized.
    if (state == State::Revoked || state == State::NotFound) {
        CrypPlayerPrefs::DeleteKey(AppleUserIdKey);
    } else if (state == State::Error) {
        LogWarning("Apple could not check the stored credential");
    }
    IsLoginSuccess = state == State::Authorized;
}

Routine FrizoAppleAuthAdapter::LoginWithAppleId() {
    appleUser = UserWithFreshNonce();
    Pending<std::optional<AppleSignIn::AppleIdCredential>> answer;
    Use<AppleSignIn>().LoginWithAppleId(AppleSignIn::LoginOptions::IncludeEmail, appleUser.Nonce, answer.Setter());
    const auto credential = co_await answer;
    IsLoginSuccess = credential.has_value();
    // Saved only on success, so a cancelled or failed login leaves the stored credential as it
    // was.
    if (credential) {
        appleUser.User = credential->user;
        appleUser.AuthCode = credential->authorizationCode;
        appleUser.IdToken = credential->identityToken;
        SaveCredential();
    }
}

void FrizoAppleAuthAdapter::LoadCredential() {
    appleUser = UserWithFreshNonce();
    appleUser.User = CrypPlayerPrefs::GetString(AppleUserIdKey);
    appleUser.AuthCode = CrypPlayerPrefs::GetString(AuthCodeKey(appleUser.User));
    appleUser.IdToken = CrypPlayerPrefs::GetString(IdTokenKey(appleUser.User));
}

void FrizoAppleAuthAdapter::SaveCredential() const {
    CrypPlayerPrefs::SetString(AppleUserIdKey, appleUser.User);
    CrypPlayerPrefs::SetString(AuthCodeKey(appleUser.User), appleUser.AuthCode);
    CrypPlayerPrefs::SetString(IdTokenKey(appleUser.User), appleUser.IdToken);
}

void FrizoAppleAuthAdapter::ClearCredential() {
    // Read before its key is deleted, since the other two keys can't be built without it.
    const std::string user = CrypPlayerPrefs::GetString(AppleUserIdKey);
    CrypPlayerPrefs::DeleteKey(AppleUserIdKey);
    CrypPlayerPrefs::DeleteKey(AuthCodeKey(user));
    CrypPlayerPrefs::DeleteKey(IdTokenKey(user));
}

}  // namespace frizo
