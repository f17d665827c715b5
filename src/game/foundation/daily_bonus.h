#pragma once

#include <cstdint>

#include "game/foundation/goods.h"

namespace frizo {

// Whether, and when, the player last took the daily bonus.
struct FrizoDailyBonusInfo {
    bool isInitialized = false;
    bool isRewarded = false;
    int64_t dailyBonusRewardDt = 0;  // Unix milliseconds.

    void SaveInfo() const;
    void LoadInfo();
    FrizoDailyBonusInfo Clone() const { return *this; }
};

struct FrizoDailyBonusData {
    FrizoGoodsInfo rewardInfo;

    FrizoDailyBonusData Clone() const { return *this; }
};

}  // namespace frizo
