#include "game/events/popups/event_chest.h"

#include "game/foundation/prelude.h"

namespace frizo {

// The chests themselves are the contents manager's, which is not part of the game yet.
void OpenEventChest(ContentType /*type*/, std::function<void(const std::vector<FrizoGoodsInfo>&)> /*onClaim*/,
                    std::function<void()> onNone) {
    NotBuiltYet("FrizoContentsManager::GetReward");
    if (onNone) {
        onNone();
    }
}

}  // namespace frizo
