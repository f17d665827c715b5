#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Sprite;
}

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

// One badge to choose from for a team.
class FrizoUIBadgeToggle : public Component {
  public:
    static void Describe(Schema<FrizoUIBadgeToggle>& schema);

    void SetBadgeSprite(int num);
    // The frame of the chosen badge steps back behind the selection mark.
    void SetToggle(bool isOn);

  private:
    Handle<Sprite> frame;
    Handle<Sprite> badgeSprite;
};

}  // namespace frizo
