#pragma once

#include <cstdint>
#include <vector>

namespace frizo {

// A boss event that needs no server.
struct FrizoBossInfo {
    bool isInitialized = false;
    bool isRewarded = false;
    int lastStage = 0;
    int64_t rewardDt = 0;
    std::vector<int> stageList;

    // Nothing of it is kept between runs.
    void SaveInfo() const {}
    // Starts afresh, and puts an event that ends tomorrow in place of the server's.
    void LoadInfo();
};

struct FrizoBossData {
    FrizoBossInfo BossInfo;
};

}  // namespace frizo
