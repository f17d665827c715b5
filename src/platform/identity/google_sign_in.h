#pragma once

#include "platform/identity/authentication.h"

namespace platform {

// Google's accounts. Reach them with engine::Use<platform::GoogleSignIn>().
class GoogleSignIn : public engine::Service {
  public:
    struct Configuration {
        std::string webClientId;
        bool requestEmail = false;
        bool requestIdToken = false;
    };
    struct Result {
        SignInOutcome outcome = SignInOutcome::Failed;
        std::string idToken;
    };
    using Callback = std::function<void(Result)>;

    static std::unique_ptr<GoogleSignIn> MakeDefault();
    // The game's id at Google, from the build's configuration.
    static std::string WebClientId();

    // Needed before the first sign-in.
    std::optional<Configuration> configuration;

    // Shows nothing, and fails unless the player has signed in before.
    virtual void SignInSilently(Callback callback) = 0;
    virtual void SignIn(Callback callback) = 0;
    // The next silent sign-in fails.
    virtual void SignOut() = 0;
};

}  // namespace platform
