/*
 * Rolls the goods of a chest from the reward table or from the server's rates. Chance enters
 * through ChestDraws, so a caller can fix the outcome or merely test that the data is there. The
 * two table rolls gather their rows before drawing; the server roll finds the records of a slot,
 * fills it and goes on to the next. Missing data gives no chest at all rather than a short one.
 */
#include "game/events/contents/chest_rolls.h"

#include <ranges>

#include "game/foundation/tables/reward_table.h"
#include "game/server/records/event_records.h"

namespace frizo {
namespace {

constexpr float kWholeChance = 100;

// The goods that may fill each slot of a rolled chest. The first of each is the slot's default, and its record gives
// the bounds of the amount.
const std::vector<eGoodsType> kSlotGroups[] = {
    {eGoodsType_GOLD_FREE},
    {eGoodsType_BOOSTER_BOMB, eGoodsType_BOOSTER_FIREWORK, eGoodsType_BOOSTER_MIRRORBALL, eGoodsType_HEART_KEEP},
    {eGoodsType_GAME_HAMMER, eGoodsType_GAME_IRON, eGoodsType_GAME_PUNCH, eGoodsType_GAME_SHUFFLE},
};

// The first matching row wins. The pointer leads into the table's own list and is good only while
// that list stays unchanged.
const RewardData* RowOf(const FrizoRewardTable& table, RewardType kind, eGoodsType type) {
    for (const RewardData& row : table.rewards) {
        if (row.rewardType == kind && row.goodsInfo.eType == type) {
            return &row;
        }
    }
    return nullptr;
}

// The rows of the normal roll, in the order in which it adds up their weights.
struct NormalRows {
    const RewardData* gold;
    std::array<const RewardData*, 3> boosters;  // Firework, bomb, mirror ball.
    std::array<const RewardData*, 4> items;     // Hammer, punch, iron, shuffle.
};

std::optional<NormalRows> FindNormalRows(const FrizoRewardTable& table) {
    const auto row = [&](eGoodsType type) { return RowOf(table, RewardType::Normal, type); };
    NormalRows rows{
        .gold = row(eGoodsType_GOLD_FREE),
        .boosters = {row(eGoodsType_BOOSTER_FIREWORK), row(eGoodsType_BOOSTER_BOMB),
                     row(eGoodsType_BOOSTER_MIRRORBALL)},
        .items = {row(eGoodsType_GAME_HAMMER), row(eGoodsType_GAME_PUNCH), row(eGoodsType_GAME_IRON),
                  row(eGoodsType_GAME_SHUFFLE)},
    };
    // A single missing row of the eight refuses the chest, even if the draw would not have picked
    // it.
    const bool complete = rows.gold && std::ranges::all_of(rows.boosters, std::identity()) &&
                          std::ranges::all_of(rows.items, std::identity());
    if (!complete) {
        LogError("The reward table lacks a normal row for the gold, a booster or an item");
        return std::nullopt;
    }
    return rows;
}

int Weight(const RewardData* row) {
    return row->probability.First;
}

int AmountIn(const RewardData& row, const ChestDraws& draws) {
    return draws.Between(row.range.First, row.range.Second);
}

// The draw is compared with sums of the weights for equality, so that with weights of one each booster comes as often.
eGoodsType PickBooster(const NormalRows& rows, const ChestDraws& draws) {
    const int firework = Weight(rows.boosters[0]);
    const int bomb = Weight(rows.boosters[1]);
    const int total = firework + bomb + Weight(rows.boosters[2]);
    // Weights 1, 1, 1 give a total of 3: a draw of 1 is the firework, 2 the bomb and 3 the mirror
    // ball.
    const int draw = draws.Between(1, total);
    if (draw == firework + bomb) {
        return eGoodsType_BOOSTER_BOMB;
    }
    return draw == total ? eGoodsType_BOOSTER_MIRRORBALL : eGoodsType_BOOSTER_FIREWORK;
}

// The last sum is never drawn, so the shuffle's weight counts one short: 1, 1, 1, 2 gives each item as often.
eGoodsType PickItem(const NormalRows& rows, const ChestDraws& draws) {
    int total = 0;
    for (const RewardData* row : rows.items) {
        total += Weight(row);
    }
    // Weights 1, 1, 1, 2 give a total of 5 and a draw from 1 to 4: 1 is the hammer, 2 the punch, 3
    // the iron, and 4 matches no sum and falls through to the shuffle.
    const int draw = draws.Between(1, total - 1);
    int sum = 0;
    for (const RewardData* row : rows.items | std::views::take(3)) {
        sum += Weight(row);
        if (draw == sum) {
            return row->goodsInfo.eType;
        }
    }
    return eGoodsType_GAME_SHUFFLE;
}

// Ignores the weights: one candidate is as likely as another. The list must not be empty, which
// RollBossMapChest sees to.
const RewardData& PickRow(std::span<const RewardData* const> candidates, const ChestDraws& draws) {
    return *candidates[draws.Between(0, static_cast<int>(candidates.size()) - 1)];
}

// The heart boxes are listed under the goods of a heart.
int ServerGoodsId(eGoodsType type) {
    return type == eGoodsType_HEART_KEEP ? eGoodsType_HEART_NOW : type;
}

const ChestRewardInfo* RecordOf(std::span<const ChestRewardInfo> rates, eGoodsType type) {
    for (const ChestRewardInfo& record : rates) {
        if (std::ranges::find(record.items, ServerGoodsId(type)) != record.items.end()) {
            return &record;
        }
    }
    return nullptr;
}

// The first goods that passes its rate fills the slot; its amount takes the bounds of the group's default.
FrizoGoodsInfo RollSlot(std::span<const eGoodsType> group, std::span<const ChestRewardInfo* const> records,
                        const ChestDraws& draws) {
    // The records run parallel to the group, and neither may be empty.
    const ChestRewardInfo& first = *records.front();
    FrizoGoodsInfo slot{.eType = group.front(), .nCount = first.minQty};
    for (size_t index = 0; index < group.size(); ++index) {
        const ChestRewardInfo& record = *records[index];
        // Goods are tried in the group's order, so at equal rates the earlier ones come more
        // often: with 50 and 50, the second fills the slot in a quarter of the rolls. If none
        // passes, the default stays with its minQty.
        if (record.rate < draws.Percent()) {
            continue;
        }
        slot.eType = group[index];
        // Amounts are tried upwards against the passing goods' rateQty. From 1 to 3 at a rateQty
        // of 50, the amount is 2 in 25% of the rolls, 3 in 12.5% and otherwise 1, because minQty
        // stands when no amount passes.
        for (int amount = first.minQty; amount <= first.maxQty; ++amount) {
            if (record.rateQty > draws.Percent()) {
                slot.nCount = amount;
                break;
            }
        }
        break;
    }
    return slot;
}

}  // namespace

ChestDraws RandomDraws() {
    // Random::Range leaves out its upper end for whole numbers, hence max + 1: Between(1, 3) can
    // give 1, 2 or 3. Bounds the wrong way round give min.
    return {
        .Between = [](int min, int max) { return max < min ? min : Random::Range(min, max + 1); },
        .Percent = [] { return Random::Value() * kWholeChance; },
    };
}

std::optional<ChestGoods> RollNormalChest(const FrizoRewardTable& table, const ChestDraws& draws) {
    const std::optional<NormalRows> rows = FindNormalRows(table);
    if (!rows) {
        return std::nullopt;
    }
    // A braced list is evaluated from left to right, so the draws come in a fixed order: gold,
    // booster, item.
    return ChestGoods{
        {eGoodsType_GOLD_FREE, AmountIn(*rows->gold, draws)},
        {PickBooster(*rows, draws), 1},
        {PickItem(*rows, draws), 1},
    };
}

std::optional<ChestGoods> RollBossMapChest(const FrizoRewardTable& table, const ChestDraws& draws) {
    const RewardData* const gold = RowOf(table, RewardType::Advanced, eGoodsType_GOLD_FREE);
    std::vector<const RewardData*> boosters;
    std::vector<const RewardData*> items;
    for (const RewardData& row : table.rewards) {
        if (row.rewardType != RewardType::Advanced) {
            continue;
        }
        if (IsBooster(row.goodsInfo.eType)) {
            boosters.push_back(&row);
        } else if (IsGameItem(row.goodsInfo.eType)) {
            items.push_back(&row);
        }
    }
    const RewardData* const hearts = RowOf(table, RewardType::Advanced, eGoodsType_HEART_KEEP);
    if (!gold || !hearts || boosters.empty() || items.empty()) {
        LogError("The reward table lacks an advanced row for the gold, the gift hearts, a booster or an item");
        return std::nullopt;
    }
    // The hearts join after the check above, so they cannot stand in for missing booster rows.
    boosters.push_back(hearts);
    const RewardData& booster = PickRow(boosters, draws);
    const RewardData& item = PickRow(items, draws);
    return ChestGoods{
        {eGoodsType_GOLD_FREE, AmountIn(*gold, draws)},
        {booster.goodsInfo.eType, AmountIn(booster, draws)},
        {item.goodsInfo.eType, AmountIn(item, draws)},
    };
}

std::optional<ChestGoods> RollServerRateChest(std::span<const ChestRewardInfo> rates, const ChestDraws& draws) {
    ChestGoods goods;
    for (const std::vector<eGoodsType>& group : kSlotGroups) {
        std::vector<const ChestRewardInfo*> records;
        // Each of the group's goods needs a record, even one that the roll would not reach.
        for (const eGoodsType type : group) {
            records.push_back(RecordOf(rates, type));
            if (!records.back()) {
                LogError("The event's chest has no rate for the goods {}", static_cast<int>(type));
                return std::nullopt;
            }
        }
        goods.push_back(RollSlot(group, records, draws));
    }
    return goods;
}

}  // namespace frizo
