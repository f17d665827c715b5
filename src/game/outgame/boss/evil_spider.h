#pragma once

#include "game/outgame/screens/screen_base.h"

namespace frizo {

// The boss map.
class FrizoOutGameEvilSpider : public FrizoOutGameMainUIBase {
  public:
    // Empty until the map has been shown.
    static Handle<FrizoOutGameEvilSpider> Instance();

    // Keeps the count as nEvilHeartCount, and shows that many icons.
    void ShowEvilHearts(int count);
};

}  // namespace frizo
