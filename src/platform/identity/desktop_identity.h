#pragma once

#include <map>
#include <vector>

#include "engine/data/json.h"
#include "engine/data/ordered_map.h"
#include "platform/identity/authentication.h"
#include "platform/identity/identity_directory.h"

namespace platform {

// The state behind the desktop's stand-ins for the identity providers: one account at each, made on first use and kept
// in a file of the data folder, where a wipe of the settings does not reach it. No provider shows a screen; what the
// player would do there is set here. Which user a provider's account signs in as is the directory's to say, which the
// game's server keeps; without a server, each account is a user of its own and nothing can be linked.
class DesktopIdentity : public engine::Service {
  public:
    struct Friend {
        std::string id;
        std::string name;
        JSON_FIELDS(id, name)
    };

    // How each provider's sign-ins end; a success unless set.
    std::map<IdentityProvider, SignInOutcome> outcomes;
    // How the next links end, when not as the directory says.
    std::optional<LinkOutcome> linkOutcome;
    // The directory does what it is asked, but its answers to links never reach the device.
    bool linkAnswerLost = false;
    // Where the directory is asked. Empty: there is none.
    std::string directoryUrl;
    bool authenticationFails = false;
    bool facebookStarts = true;
    std::vector<Friend> facebookFriends;

    // What was asked of the providers.
    int promptsShown = 0;
    std::vector<std::string> graphPaths;

    DesktopIdentity();

    // Plays a provider's screen through, and remembers a success.
    SignInOutcome Prompt(IdentityProvider provider);
    // Whether the player has signed in there and not taken that back.
    bool IsAuthorized(IdentityProvider provider) const;
    void Revoke(IdentityProvider provider);
    std::string Account(IdentityProvider provider);
    // The player signs in there with this account, as on another device.
    void UseAccount(IdentityProvider provider, std::string account);
    // The next anonymous sign-in makes a new guest.
    void ForgetGuest();
    static std::string NameOf(IdentityProvider provider);

    // Calls back with nothing when the directory cannot be reached or refuses.
    void AskDirectory(const char* path, const IdentityCall& call,
                      std::function<void(std::optional<IdentityAnswer>)> callback);
    // False before the first sign-in, and once the file has been damaged or deleted.
    bool HasAccounts() const { return !saved.accounts.empty(); }

    const std::string& CurrentUserId() const { return saved.currentUser; }
    void SetCurrentUserId(std::string id);

    // Runs it in the next frame.
    void Answer(std::function<void()> answer) { answers.push_back(std::move(answer)); }
    void Run(engine::Phase phase) override;

  private:
    struct Saved {
        engine::OrderedMap<std::string, std::string> accounts;
        std::vector<std::string> authorized;
        std::string currentUser;
        JSON_FIELDS(accounts, authorized, currentUser)
    };

    static Saved Load();
    void Save() const;

    Saved saved;
    std::vector<std::function<void()>> answers;
};

}  // namespace platform
