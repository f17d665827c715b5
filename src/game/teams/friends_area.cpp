/*
 * Chooses between the friends' scores and the invitation to link, and carries out the link. Show
 * stores the level and ShowPanel picks the panel from the current platform; a click goes through
 * Link to the network manager, whose answer ends in ShowFacebookInfo, which shows the panel again
 * or reports the failure.
 */
#include "game/teams/friends_area.h"

#include "game/foundation/user_permission.h"
#include "game/player/user_info.h"
#include "game/server/callback_rules.h"
#include "game/server/connection_state.h"
#include "game/server/network_manager.h"
#include "game/startup/loading_manager.h"
#include "game/teams/facebook_friends.h"

namespace frizo {

COMPONENT(FriendsArea) {
    FIELDS(facebookConnected, facebookNotConnected, friendsScores, obeysSwitches);
    HANDLERS(OnClickConnectFacebook, OnClickConnectApple);
}

void FriendsArea::Show(int rankedLevel) {
    level = rankedLevel;
    if (Player().BossStageInfo.bIsBossOn) {
        HidePanels();
    } else {
        ShowPanel();
    }
}

void FriendsArea::ShowFacebookInfo(ErrorType type, bool changeUser) {
    // A link that changed the user refreshes the whole lobby; the steps below are for a player who
    // stays the same.
    if (type == ErrorType::SUCCESS && changeUser) {
        FrizoLoadingManager::Instance()->LobbyRefresh();
        return;
    }
    if (type == ErrorType::SUCCESS) {
        ShowPanel();
    } else {
        CallIfSet(onLinkFailed, type);
    }
    FrizoLoadingManager::Instance()->HideLoginProcess();
}

void FriendsArea::HidePanels() const {
    facebookConnected->SetActive(false);
    facebookNotConnected->SetActive(false);
}

void FriendsArea::ShowPanel() {
    // Both go first, so that an empty ranking or a dialog's own replacement leaves neither panel
    // standing.
    HidePanels();
    if (FrizoConnectionState::CurrentPlatform() != eLoginPlatform::facebook) {
        // Linking needs the network, so airplane mode gets no invitation.
        facebookNotConnected->SetActive(!FrizoConnectionState::IsAirplaneMode());
    } else if (!showInstead || !showInstead()) {
        friendsScores->ShowRanking(level, facebookConnected);
    }
}

void FriendsArea::OnClickConnectFacebook() {
    Link(eLoginPlatform::facebook, UserPermission::Allows(UserPermission::Permission::FaceBookLogin));
}

void FriendsArea::OnClickConnectApple() {
    Link(eLoginPlatform::apple, UserPermission::Allows(UserPermission::Permission::AppleLogin));
}

void FriendsArea::Link(eLoginPlatform platform, bool isAllowed) {
    const Handle<FrizoLoadingManager> loading = FrizoLoadingManager::Instance();
    // With obeysSwitches off, the permission is ignored and the link goes ahead.
    if (obeysSwitches && !isAllowed) {
        loading->ShowMsgPopup("Lobby_Settings_FaceBookSign_Blocked_Title", "Lobby_Settings_FaceBookSign_Blocked_Desc",
                              "Lobby_Settings_FaceBookSign_Blocked_Try");
        return;
    }
    // Raised before the request, since ShowFacebookInfo takes it down when the answer comes.
    loading->ShowLoginProcess();
    FrizoNetworkManager::Instance()->LinkWithPlatform(
        platform, Bind([this](ErrorType type, bool changeUser) { ShowFacebookInfo(type, changeUser); }));
}

}  // namespace frizo
