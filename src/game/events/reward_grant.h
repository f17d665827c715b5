#pragma once

#include <span>

#include "game/foundation/goods.h"
#include "game/server/records/content_type.h"

namespace frizo {

// Puts a chest's goods into the wallet and queues their fly-ins. What the wallet refuses is skipped.
void GrantGoods(std::span<const FrizoGoodsInfo> goods, ContentType contentType);

// The next two also upload the player's record, report to analytics and have the lobby play the fly-ins.

// The chest of the party or of the treasure hunt, paid once the server has its claim. Its fly-ins wait for the chest
// to be opened, or for the lobby.
void PayEventChest(std::span<const FrizoGoodsInfo> goods, ContentType contentType);
// The same, with the fly-ins at once: the boss map's chest, once the player has opened it.
void GrantEventChest(std::span<const FrizoGoodsInfo> goods, ContentType contentType);
// Nothing follows when the wallet refuses it, or when it is of a kind that is never a prize.
void GrantRankReward(const FrizoGoodsInfo& reward, ContentType contentType);

}  // namespace frizo
