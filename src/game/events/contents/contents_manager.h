#pragma once

#include <functional>

#include "game/events/contents/chest_rolls.h"
#include "game/foundation/basics/singleton.h"
#include "game/server/records/content_type.h"

namespace frizo {

// Fills the chests that five features end in (the star chest, the what-is-next chest, the party's and the treasure
// hunt's chests, the boss map's last chest) and shows them opening. It keeps nothing: the caller grants the goods.
class FrizoContentsManager : public SingletonMono<FrizoContentsManager> {
  public:
    using RewardCallback = std::function<void(const ChestGoods&)>;

    // Rolls the feature's chest, hands the goods to `reward` at once and shows the chest, whose claim hands the same
    // goods to `claim`. A feature without a chest, or whose table or master is incomplete, gets nothing at all.
    void GetReward(ContentType contentType, const RewardCallback& reward, const RewardCallback& claim);
    // Whether GetReward would give a chest now: asked before anything is spent on one.
    static bool CanGetReward(ContentType contentType);
    // The feature's chest by the game's chances, or empty when it cannot be filled. Nothing is shown.
    static std::optional<ChestGoods> RollChest(ContentType contentType);
    // Shows a chest that was rolled before, whose claim hands its goods to `claim`.
    void ShowChest(ContentType contentType, const ChestGoods& goods, const RewardCallback& claim);

  private:
    static std::optional<ChestGoods> Roll(ContentType contentType, const ChestDraws& draws);
};

}  // namespace frizo
