#pragma once

#include "game/foundation/basics/singleton.h"
#include "platform/identity/facebook.h"

namespace frizo {

// The player's identity and friends at the social network.
class FrizoFacebookManager : public SingletonMono<FrizoFacebookManager> {
  public:
    using Picture = std::shared_ptr<const Texture>;

    struct Friend {
        std::string appScopedUserId;
        std::string name;
        Picture profile;  // Filled in by the screens that show it.
    };

    static void Describe(Schema<FrizoFacebookManager>& schema);

    Friend Me;
    std::vector<Friend> friendList;  // Those who play the game.
    bool isFriendsLoaded = false;    // The request has been answered, well or badly.

    static void Initialize();
    static bool IsInitialized();
    // Calls back with nothing when the login is cancelled or fails, and not at all before Facebook is initialised.
    Routine Login(platform::Facebook::LoginCallback callback);
    // Forgets the friends. Logging out at Facebook is left to the caller.
    void LogOut();
    // Calls back with null when there is none to be had.
    static void GetProfilePicture(std::string_view userid, std::function<void(Picture)> callback);

    // Nothing before a login.
    std::optional<std::string> AppScopedUserId() const;
    // Every friend's app-scoped id, then the player's own.
    std::vector<std::string> ALLIDs() const;

    // The request layer below asks for ALLIDs through FrizoNetworkManager::appScopedUserIds while this is there.
    void Awake() override;
    void OnDestroy() override;

  private:
    void GetMyInfo();
    void GetFriendList();
};

}  // namespace frizo
