/*
 * Stores closedDollarShopLevel under a single save key; with nothing saved, the level loads as 0.
 */
#include "game/player/records/special_shop_info.h"

#include "game/foundation/save/save_local_util.h"

namespace frizo {

void FrizoSpecialShopInfo::SaveClosedShopLevel() const {
    FrizoSaveLocalUtil::SaveValue(SaveKeys::strSpecialShopLevel, closedDollarShopLevel);
}

void FrizoSpecialShopInfo::LoadClosedShopLevel() {
    closedDollarShopLevel = FrizoSaveLocalUtil::GetValue(SaveKeys::strSpecialShopLevel, 0);
}

}  // namespace frizo
