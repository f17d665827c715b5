#pragma once

#include "game/foundation/prelude.h"

namespace frizo {

// Makes the tab bar as wide as the screen.
class FrizoUILobbyBottom : public Component {
  public:
    void Start() override;
};

// Takes the clip events of the lobby's right column of buttons.
class RightBtnAniEvent : public Component {
  public:
    static void Describe(Schema<RightBtnAniEvent>& schema);

    void EndDailyMission();
};

}  // namespace frizo
