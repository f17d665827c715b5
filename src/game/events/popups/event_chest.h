#pragma once

#include <functional>
#include <vector>

#include "game/events/records/content_type.h"
#include "game/foundation/goods.h"

namespace frizo {

// Rolls and shows the chest that an event ends in. `onClaim` gets its goods once the player has opened it, and
// `onNone` runs instead when there is no chest to show.
void OpenEventChest(ContentType type, std::function<void(const std::vector<FrizoGoodsInfo>&)> onClaim,
                    std::function<void()> onNone);

}  // namespace frizo
