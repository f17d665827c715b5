#pragma once

#include <functional>

#include "game/outgame/screens/screen_base.h"

namespace frizo {

// Offers ways to refill the hearts.
class FrizoUIOutGameNoHeartDialog : public FrizoOutGamePopUpUIBase {
  public:
    struct FrizoUIOutGameNoHeartOption : FrizoOutGameUIOptionBase {
        std::function<void()> callback;  // Runs when the dialog closes.
    };
};

}  // namespace frizo
