#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/service.h"

namespace platform {

enum class IdentityProvider { Anonymous, Google, Apple, Facebook };

// How a step ended that the player may have called off.
enum class SignInOutcome { Success, Cancelled, Failed };

// A provider's proof of who the player is.
struct Credential {
    IdentityProvider provider = IdentityProvider::Anonymous;
    std::string token;
    std::string rawNonce;  // Apple's only.
};

struct AuthUser {
    std::string userId;
};

// How adding a credential to a user ended.
enum class LinkOutcome {
    Linked,
    Cancelled,
    CredentialInUse,  // Another user holds the credential already.
    AlreadyLinked,    // The user holds an account of that provider already, and nothing has changed.
    Failed,
};

// The service that turns any provider's credential into a user whom the game's server knows. Reach it with
// engine::Use<platform::Authentication>(). Like the providers, it calls back in a later frame; with nothing on failure.
class Authentication : public engine::Service {
  public:
    using UserCallback = std::function<void(std::optional<AuthUser>)>;
    // With the linked user when it is Linked.
    using LinkCallback = std::function<void(LinkOutcome, std::optional<AuthUser>)>;

    static std::unique_ptr<Authentication> MakeDefault();

    // Who signed in last, also in an earlier run.
    virtual std::optional<AuthUser> CurrentUser() const = 0;
    // The same user each time, also when the settings were wiped.
    virtual void SignInAnonymously(UserCallback callback) = 0;
    virtual void SignInWithCredential(const Credential& credential, UserCallback callback) = 0;
    // Always a fresh one.
    virtual void RequestIdToken(const AuthUser& user, std::function<void(std::optional<std::string>)> callback) = 0;
    // From now on the credential signs in as this user.
    virtual void LinkWithCredential(const AuthUser& user, const Credential& credential, LinkCallback callback) = 0;
    // The next anonymous sign-in makes a new user.
    virtual void SignOut() = 0;
    // The user and all that the game's server keeps of them. Calls back with Success, or how it failed.
    virtual void DeleteUser(const AuthUser& user, std::function<void(SignInOutcome)> callback) = 0;
};

}  // namespace platform
