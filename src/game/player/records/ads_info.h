#pragma once

#include <cstdint>

namespace frizo {

// When the player last watched each kind of rewarded ad, in Unix milliseconds.
struct FrizoAdsInfo {
    int64_t todaysMagicAdDt = 0;
    int64_t continueGameAdDt = 0;
    int continueGameCount = 0;
    bool isInitialized = false;
};

}  // namespace frizo
