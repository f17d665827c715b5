/*
 * Hands an event's chest over to the contents manager, or logs and runs `onNone` if the manager is
 * missing or has no reward to give.
 */
#include "game/events/popups/event_chest.h"

#include "game/events/contents/contents_manager.h"

namespace frizo {

void OpenEventChest(ContentType type, std::function<void(const std::vector<FrizoGoodsInfo>&)> onClaim,
                    std::function<void()> onNone) {
    const Handle<FrizoContentsManager> contents = FrizoContentsManager::Instance();
    if (!contents || !FrizoContentsManager::CanGetReward(type)) {
        LogError("No chest for {}", EnumName(type));
        if (onNone) {
            onNone();
        }
        return;
    }
    // `onClaim` is called without a check, so unlike `onNone` it must be set.
    contents->GetReward(type, {}, [onClaim](const ChestGoods& goods) { onClaim(goods); });
}

}  // namespace frizo
