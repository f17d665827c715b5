/*
 * Holds the milestone packs, the weights of their random items and the shops' opening hours as
 * data mapped to JSON. The lookups search dataList through FindRow and give a pointer, null when
 * no row matches, while TotalProb supplies the range for a weighted draw.
 */
#pragma once

#include "game/foundation/basics/pair.h"
#include "game/foundation/goods.h"
#include "game/foundation/tables/table_manager.h"

namespace frizo {

NAMED_ENUM_CLASS(SpecialShopType, None, Dollar, Hour, Daily, Weekend);

// A pack of a special shop.
struct SpecialShopData {
    int id = 0;
    std::string packageName;
    std::string productId;  // The purchase table's globalID.
    int openLevel = 0;
    SpecialShopType shopType = SpecialShopType::None;
    int coinCount = 0;
    int itemCount = 0;  // Random draws.
    int infiniteHeartTime = 0;

    JSON_FIELDS(id, packageName, productId, openLevel, shopType, coinCount, itemCount, infiniteHeartTime)
};

// Goods, and their weight in a draw.
using SpecialProb = Pair<eGoodsType, int>;

// A shop's opening hours.
struct SpecialShopSchedule {
    std::vector<Range> sunday, monday, tuesday, wednesday, thursday, friday, saturday;

    JSON_FIELDS(sunday, monday, tuesday, wednesday, thursday, friday, saturday)
};

// The milestone packs and the odds of their random items.
class FrizoSpecialShopTable : public FrizoTableObject {
  public:
    static constexpr auto kFile = "special_shop.json";

    // A stage must be in this list for the offer to show, and a row of dataList must carry the
    // same openLevel to describe it.
    std::vector<int> dollarShopOpenLevels{7, 17, 27, 37, 47};
    std::vector<SpecialShopData> dataList;
    std::vector<SpecialProb> probs;
    SpecialShopSchedule hourShopSchedule;
    SpecialShopSchedule dailyShopSchedule;

    // Adds the weights anew on each call, so it follows AddItemProb. Weights of 30 and 70 give
    // 100, and an empty list gives 0.
    int TotalProb() const {
        int total = 0;
        for (const SpecialProb& prob : probs) {
            total += prob.Second;
        }
        return total;
    }
    const SpecialShopData* GetShopDataById(int id) const { return FindRow(dataList, &SpecialShopData::id, id); }
    const SpecialShopData* GetShopDataByName(std::string_view name) const {
        return FindRow(dataList, &SpecialShopData::packageName, name);
    }
    // Growing the vector can move its rows, so a pointer from an earlier lookup must not be used
    // afterwards.
    void AddShopData(SpecialShopData data) { dataList.push_back(std::move(data)); }
    void AddItemProb(SpecialProb prob) { probs.push_back(prob); }

    JSON_FIELDS(dollarShopOpenLevels, dataList, probs, hourShopSchedule, dailyShopSchedule)
};

}  // namespace frizo
