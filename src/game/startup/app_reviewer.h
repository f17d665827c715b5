#pragma once

#include "game/foundation/prelude.h"

namespace frizo {

// Opens the app's page in the store, where the player can rate it. The link is asked of the gateway at every press.
class CrossPlatformAppReviewer : public Component {
  public:
    static void OpenAppReview();
};

}  // namespace frizo
