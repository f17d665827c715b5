#pragma once

#include <map>
#include <vector>

#include "game/foundation/goods.h"

namespace frizo {

// The crown rush: stages won in a row earn crowns, and each crown puts boosters on the next board.
struct FrizoUserGameInfo {
    static constexpr int kMaxCrownRushLevel = 3;

    bool ForcedQuit = false;  // A stage was begun and not finished.
    bool IsDirty = false;     // The lobby has yet to show a change of crowns.
    bool bIsCrownOn = false;  // The player's level has reached the crown rush.
    int nCrownRushLevel = 0;
    std::map<int, std::vector<FrizoGoodsInfo>> dCrownRushSetItem;

    // No crowns, and the boosters of each level.
    void Init();
    void SaveLocalInfo() const;
    void LoadLocalInfo();

    // False also while the operator has switched the crown rush off.
    bool GetIsCrown() const;
    void SetIsCrown(bool on) { bIsCrownOn = on; }
    int GetCrownRushLevel() const { return nCrownRushLevel; }
    void SetCrownRushLevel(int level) { nCrownRushLevel = level; }
    // Null for a level that gives nothing.
    const std::vector<FrizoGoodsInfo>* GetCrwonRushItem(int level) const;
};

}  // namespace frizo
