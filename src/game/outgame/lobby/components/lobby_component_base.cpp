/*
 * Shows a lobby component only if its permission allows it, and closes the gap in the lobby's
 * layout when one is hidden.
 */
#include "game/outgame/lobby/components/lobby_component_base.h"

#include "game/outgame/lobby/lobby.h"

namespace frizo {

COMPONENT(LobbyComponentBase) {
    FIELDS(permission, isRewardAvailable);
}

void LobbyComponentBase::OnEnable() {
    if (UserPermission::Allows(permission)) {
        OnActive();
    } else {
        GetNode().SetActive(false);
    }
}

void LobbyComponentBase::Hide() {
    // Switched off before the lobby lays its children out again.
    GetNode().SetActive(false);
    if (const Handle<FrizoLobby> lobby = FrizoLobby::Instance()) {
        lobby->ChildReposition();
    }
}

}  // namespace frizo
