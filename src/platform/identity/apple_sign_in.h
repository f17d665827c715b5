#pragma once

#include "engine/core/event.h"
#include "platform/identity/authentication.h"

namespace platform {

// Apple's accounts. Reach them with engine::Use<platform::AppleSignIn>().
class AppleSignIn : public engine::Service {
  public:
    enum class CredentialState { Revoked, Authorized, NotFound, Transferred, Error };
    enum class LoginOptions { None = 0, IncludeFullName = 1, IncludeEmail = 2 };
    struct AppleIdCredential {
        std::string user;
        std::string authorizationCode;
        std::string identityToken;
    };
    using Callback = std::function<void(std::optional<AppleIdCredential>)>;

    static std::unique_ptr<AppleSignIn> MakeDefault();

    // The player has taken the game's access to their account away.
    engine::Event<> credentialsRevoked;

    virtual bool IsSupported() const = 0;
    virtual void GetCredentialState(const std::string& user, std::function<void(CredentialState)> callback) = 0;
    // The identity token is good only together with the text whose SHA-256 digest `nonce` is.
    virtual void LoginWithAppleId(LoginOptions options, const std::string& nonce, Callback callback) = 0;
};

}  // namespace platform
