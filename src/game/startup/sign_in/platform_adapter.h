#pragma once

#include "game/foundation/prelude.h"
#include "game/server/connection_state.h"

namespace platform {
struct Credential;
}

namespace frizo {

class FrizoAppleAuthAdapter;
struct LoginResponseData;

// Signs the player in, and knows whether the game is online. Every sign-in first gets a user from the authentication
// service, anonymously or with a platform's credential, and then logs that user in at the game's server.
// It keeps the connection state that everyone reads.
class FrizoPlatformAdapter : public Component, public FrizoConnectionState {
  public:
    static void Describe(Schema<FrizoPlatformAdapter>& schema);

    void CheckNetworkReachabilityOnce();
    // Checks once a second from now on.
    void StartCheckNetworkReachability();

    // With the stored platform, or as a guest.
    void LogInAppStart(LoginCallback callback);
    // A ban is reported as a success that leaves IsSignedIn clear; away from the title it restarts the app instead.
    void LogIn(eLoginPlatform platformType, LoginCallback callback, bool isAppStart);
    // Adds the platform's account to the player's, who keeps playing as before; an account that another player holds
    // is offered in exchange for this one.
    void LinkWithPlatform(eLoginPlatform platformType, LoginCallback callback, bool isAppStart);
    // Signs out, and unless it is a conversion, in again as a new guest.
    void LogOut(bool isConversion, LoginCallback callback);

    // Raised when the game's server has let in an account that is not banned, after the sign-in's caller has heard of
    // it. The teams fetch the player's team and the leaderboard on it.
    static Event<>& OnLoggedIn();

  private:
    Routine WatchReachability();

    Routine SignIn(eLoginPlatform platformType, LoginCallback callback);
    // Each of these leaves FrizoFirebaseManager::User set when it succeeds.
    Routine Authenticate(eLoginPlatform platformType);
    static Routine AuthenticateWithGoogle();
    // Leaves Google's ID token in `idToken` once the player is signed in to Google: silently when the player has been
    // before, else through Google's own screen.
    static Routine SignInToGoogle(bool requestEmail, std::optional<std::string>& idToken);
    Routine AuthenticateWithApple();
    static Routine AuthenticateWithFacebook();
    static Routine FirebaseSignIn(std::optional<platform::Credential> credential);
    Routine Link(eLoginPlatform platformType, LoginCallback callback);
    // Leaves the platform's credential in `credential`, unless the player called it off or it failed.
    Routine ProveIdentity(eLoginPlatform platformType, std::optional<platform::Credential>& credential);
    Routine LinkWithCredentialAsync(eLoginPlatform platformType, platform::Credential credential,
                                    LoginCallback callback);
    void OfferAccountInUse(eLoginPlatform platformType, LoginCallback callback);
    static Routine LoginPlatform(std::string platformId, std::string token, eLoginPlatform platformType,
                                 LoginCallback callback);
    // True when it is another account than the stored one.
    static bool AdoptAccount(const LoginResponseData& account, eLoginPlatform platformType);

    Handle<FrizoAppleAuthAdapter> appleAuthAdapter;
    // How the last link went at the authentication service.
    bool IsSuccessfully = false;
    bool IsCanceled = false;
    bool DebugReachability = false;  // Has the checks report no network.
};

}  // namespace frizo
