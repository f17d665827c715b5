#pragma once

#include <functional>

#include "game/foundation/goods.h"
#include "game/outgame/screens/screen_base.h"

namespace frizo {

// Sells a booster for gold.
class FrizoUIOutGamePurchasePopup : public FrizoOutGamePopUpUIBase {
  public:
    struct FrizoUIOutGamePurchaseOption : FrizoOutGameUIOptionBase {
        eGoodsType targetGoods = eGoodsType_NONE;
        std::function<void()> callback;  // Runs when the popup closes.
    };
};

}  // namespace frizo
