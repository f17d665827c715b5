#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Sprite;
}

namespace frizo {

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
