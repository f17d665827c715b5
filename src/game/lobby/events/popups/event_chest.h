#pragma once

#include <functional>
#include <vector>

#include "game/events/contents/chest_rolls.h"
#include "game/foundation/goods.h"
#include "game/server/records/content_type.h"

namespace frizo {

// Rolls and shows the chest that a feature ends in. `onClaim` gets its goods once the player has opened it, and
// `onNone` runs instead when there is no chest to show.
void OpenEventChest(ContentType type, std::function<void(const std::vector<FrizoGoodsInfo>&)> onClaim,
                    std::function<void()> onNone);

// Shows the chest that an event's claim has rolled and paid. `onClaim` runs once the player has collected it, or at
// once when there is nothing to show it with.
void ShowEventChest(ContentType type, const ChestGoods& goods, std::function<void()> onClaim);

}  // namespace frizo
