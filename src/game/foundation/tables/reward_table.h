#pragma once

#include <vector>

#include "game/foundation/basics/pair.h"
#include "game/foundation/goods.h"
#include "game/foundation/tables/table_manager.h"

namespace frizo {

// Normal rows fill the lobby's chests, advanced ones the boss map's.
enum class RewardType { Normal, Advanced };

struct RewardData {
    using Probability = Pair<int, int>;

    int id = 0;
    FrizoGoodsInfo goodsInfo;
    Probability probability;  // First is the row's weight in a roll.
    Range range;              // Of the amount.
    RewardType rewardType = RewardType::Normal;

    RewardData Clone() const { return *this; }

    JSON_FIELDS(id, goodsInfo, probability, range, rewardType)
};

// What chests can hold.
class FrizoRewardTable : public FrizoTableObject {
  public:
    static constexpr auto kFile = "rewards.json";

    std::vector<RewardData> rewards;

    const RewardData* GetRewardDataById(int id) const { return FindRow(rewards, &RewardData::id, id); }
    void AddRewardData(RewardData data) { rewards.push_back(data); }
    void DeleteRewardData(int id) {
        if (const RewardData* const row = GetRewardDataById(id)) {
            rewards.erase(rewards.begin() + (row - rewards.data()));
        }
    }

    JSON_FIELDS(rewards)
};

}  // namespace frizo
