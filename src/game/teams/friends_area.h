#pragma once

#include "game/foundation/prelude.h"
#include "game/server/login_platform.h"

namespace frizo {

class FrizoUIFacebookFriends;

// The strip below the ready, clear and fail dialogs: the friends' best scores, or an invitation to link an account.
class FriendsArea : public Component {
  public:
    static void Describe(Schema<FriendsArea>& schema);

    // Hears why an attempt to link has failed.
    std::function<void(ErrorType)> onLinkFailed;
    // Asked before the scores of a linked player are fetched. True when the dialog has shown something in their place.
    std::function<bool()> showInstead;

    // Boss stages have no ranking, and show nothing.
    void Show(int rankedLevel);
    // Also the end of an attempt to link.
    void ShowFacebookInfo(ErrorType type, bool changeUser);
    void OnClickConnectFacebook();
    void OnClickConnectApple();

  private:
    void HidePanels() const;
    void ShowPanel();
    void Link(eLoginPlatform platform, bool isAllowed);

    Handle<Node> facebookConnected;
    Handle<Node> facebookNotConnected;
    Handle<FrizoUIFacebookFriends> friendsScores;
    bool obeysSwitches = true;  // Whether a provider that is switched off is refused.
    int level = 0;
};

}  // namespace frizo
