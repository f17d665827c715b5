#pragma once

#include "game/foundation/prelude.h"

namespace frizo {

struct AppleUser {
    std::string User;
    std::string IdToken;
    std::string AuthCode;
    std::string RawNonce;  // For the authentication service.
    std::string Nonce;     // Its digest, for Apple.
};

// Gets Apple's proof of who the player is. It keeps the last one in the enciphered store, so that a returning player
// whom Apple still vouches for is not asked again.
class FrizoAppleAuthAdapter : public Component {
  public:
    static constexpr const char* AppleUserIdKey = "AppleUserId";

    static void Describe(Schema<FrizoAppleAuthAdapter>& schema);
    static std::string GenerateNonce(std::string_view rawNonce);

    // What SignInWithApple came to.
    bool IsLoginSuccess = false;
    bool NewCredential = false;  // Clear when the stored one was good.
    AppleUser appleUser;

    void Initialize();
    Routine SignInWithApple();
    static void ClearCredential();

  private:
    Routine CheckCredential(std::string appleUserId);
    Routine LoginWithAppleId();
    void LoadCredential();
    void SaveCredential() const;
};

}  // namespace frizo
