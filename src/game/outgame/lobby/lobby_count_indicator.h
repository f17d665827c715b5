#pragma once

#include "game/foundation/prelude.h"

namespace frizo {

NAMED_ENUM_CLASS(LobbyTab, HeartBox);

// The number on a tab of the lobby.
class FrizoLobbyCountIndicator : public Component {
  public:
    // Holds the number still, while a reward is on its way to the tab.
    static void Pause(LobbyTab type, bool on);
    static bool IsPause(LobbyTab type);
};

}  // namespace frizo
