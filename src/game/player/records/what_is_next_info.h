#pragma once

#include "engine/data/json.h"

namespace frizo {

// The chest that opens every ten levels.
struct FrizoWhatIsNextInfo {
    static constexpr int kLevelsApart = 10;

    int nextOpenLevel = kLevelsApart;
    int recentlyRewardedLevel = 0;
    int64_t recentlyRewardedTime = 0;  // Unix milliseconds on the device's clock.
    JSON_FIELDS(nextOpenLevel, recentlyRewardedLevel, recentlyRewardedTime)

    bool IsRewardAvailable() const;
    void SetNextRewardLevel();
    // The text of the lobby's button.
    std::string GetUIString() const;

    void SaveInfo() const;
    static FrizoWhatIsNextInfo LoadInfo();
};

}  // namespace frizo
