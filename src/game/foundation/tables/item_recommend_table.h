#pragma once

#include <string>
#include <vector>

#include "game/foundation/tables/table_manager.h"

namespace frizo {

struct OutGameItemRecommandData {
    int Level = 0;
    std::string Recommend;  // The number of a goods type.
    std::string HardLevel;  // Any number but 0 marks the stage as hard.

    JSON_FIELDS(Level, Recommend, HardLevel)
};

// Which booster is recommended before a stage, and which stages are marked as hard.
class FrizoOutGameItemRecommendTable : public FrizoTableObject {
  public:
    static constexpr auto kFile = "recommendations.json";

    std::vector<OutGameItemRecommandData> lOutGameItemRecommand;

    // The booster's goods type, or -1.
    int GetRecomandItem(int nLvel) const {
        const int goods = NumberAt(nLvel, &OutGameItemRecommandData::Recommend);
        return goods > 0 ? goods : -1;
    }

    bool GetHardLevelOn(int nLvel) const { return NumberAt(nLvel, &OutGameItemRecommandData::HardLevel) != 0; }

    JSON_FIELDS(lOutGameItemRecommand)

  private:
    int NumberAt(int level, std::string OutGameItemRecommandData::* column) const {
        const auto* const row = FindRow(lOutGameItemRecommand, &OutGameItemRecommandData::Level, level);
        return row ? ParseInt(row->*column).value_or(0) : 0;
    }
};

}  // namespace frizo
