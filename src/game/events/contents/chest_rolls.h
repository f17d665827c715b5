#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "game/foundation/goods.h"

namespace frizo {

class FrizoRewardTable;
struct ChestRewardInfo;

// A chest always holds three goods: free gold, a booster (or gift hearts) and an in-game item, in that order.
using ChestGoods = std::vector<FrizoGoodsInfo>;

// The chances that a roll takes, so that a test can choose them.
struct ChestDraws {
    std::function<int(int min, int max)> Between;  // Both ends included.
    std::function<float()> Percent;                // From 0 to 100.
};

// The game's one random generator.
ChestDraws RandomDraws();

// Each roll is empty, and says why in the log, when its table or master lacks what it needs.

// The star chest and the what-is-next chest, from the table's normal rows.
std::optional<ChestGoods> RollNormalChest(const FrizoRewardTable& table, const ChestDraws& draws);
// The boss map's last chest, from the advanced rows.
std::optional<ChestGoods> RollBossMapChest(const FrizoRewardTable& table, const ChestDraws& draws);
// The party's and the treasure hunt's chests, by the rates that the server sends with the event.
std::optional<ChestGoods> RollServerRateChest(std::span<const ChestRewardInfo> rates, const ChestDraws& draws);

}  // namespace frizo
