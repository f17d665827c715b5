/*
 * Hands chests to the contents manager, which either rolls one itself or shows goods the caller
 * already has, and passes its answer on to the caller's callback.
 */
#include "game/lobby/events/popups/event_chest.h"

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
    contents->GetReward(type, {}, [onClaim](const ChestGoods& goods) { onClaim(goods); });
}

void ShowEventChest(ContentType type, const ChestGoods& goods, std::function<void()> onClaim) {
    const Handle<FrizoContentsManager> contents = FrizoContentsManager::Instance();
    if (!contents) {
        LogError("No chest for {}", EnumName(type));
        // Callers end their claim in this callback, so it has to run even without a manager;
        // otherwise their popup would go on refusing to close.
        onClaim();
        return;
    }
    contents->ShowChest(type, goods, [onClaim](const ChestGoods&) { onClaim(); });
}

}  // namespace frizo
