/*
 * Holds the crown rush's level and flags, and the boosters each level gives. SaveLocalInfo and
 * LoadLocalInfo carry three of the values; bIsCrownOn is not among them and has to be set again
 * after a start.
 */
#include "game/player/records/crown_rush_info.h"

#include "game/foundation/save/save_local_util.h"
#include "game/foundation/user_permission.h"

namespace frizo {

using Store = FrizoSaveLocalUtil;

void FrizoUserGameInfo::Init() {
    ForcedQuit = false;
    bIsCrownOn = false;
    nCrownRushLevel = 0;
    for (int level = 1; level <= kMaxCrownRushLevel; ++level) {
        // The level is also the amount: level 2 gives two fireworks and two bombs. Level 0 gets no
        // entry.
        dCrownRushSetItem[level] = {{eGoodsType_BOOSTER_FIREWORK, level}, {eGoodsType_BOOSTER_BOMB, level}};
    }
}

void FrizoUserGameInfo::SaveLocalInfo() const {
    Store::SaveValue(Store::strCrownRushForcedQuit, ForcedQuit);
    Store::SaveValue(Store::strCrownRushLevel, nCrownRushLevel);
    Store::SaveValue(Store::strCrownRushIsDirty, IsDirty);
}

void FrizoUserGameInfo::LoadLocalInfo() {
    ForcedQuit = Store::GetValue(Store::strCrownRushForcedQuit, false);
    nCrownRushLevel = Store::GetValue(Store::strCrownRushLevel, 0);
    IsDirty = Store::GetValue(Store::strCrownRushIsDirty, false);
}

bool FrizoUserGameInfo::GetIsCrown() const {
    return bIsCrownOn && UserPermission::Allows(UserPermission::Permission::CrownRush);
}

// The pointer leads into this record's own map, so it must not outlive the record.
const std::vector<FrizoGoodsInfo>* FrizoUserGameInfo::GetCrwonRushItem(int level) const {
    const auto items = dCrownRushSetItem.find(level);
    return items == dCrownRushSetItem.end() ? nullptr : &items->second;
}

}  // namespace frizo
