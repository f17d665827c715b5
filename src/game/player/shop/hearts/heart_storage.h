#pragma once

#include "game/outgame/screens/screen_base.h"

namespace frizo {

// The lobby's lives tab.
class FrizoUIHeartStorage : public FrizoOutGameMainUIBase {
  public:
    static Handle<FrizoUIHeartStorage> Instance();

    void LoadHeartStorage();
};

}  // namespace frizo
