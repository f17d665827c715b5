#pragma once

#include "game/foundation/basics/singleton.h"
#include "game/foundation/goods.h"

namespace frizo {

// The packs that are offered at milestone levels.
class FrizoSpecialShopManager : public SingletonMono<FrizoSpecialShopManager> {
  public:
    OrderedMap<eGoodsType, int> dollarshopResult;  // The goods of the last pack, in the order granted.

    // Fills dollarshopResult with this level's pack, for the wallet to grant: its paid gold, then its random items.
    const OrderedMap<eGoodsType, int>& DrawPack();
};

}  // namespace frizo
