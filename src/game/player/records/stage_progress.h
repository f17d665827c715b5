#pragma once

#include "engine/data/ordered_map.h"
#include "game/foundation/goods.h"
#include "game/server/records/level_records.h"

namespace frizo {

// How far the player has come in the normal stages.
struct FrizoUserStageInfo {
    int nLastStageID = 1;                                    // The player's level: the stage to play next.
    int64_t userLastStageClearTimeStamp = 0;                 // Unix milliseconds of the last change of level.
    engine::OrderedMap<eGoodsType, bool> dStageBoosterInfo;  // The boosters chosen for the next stage.
    std::vector<UserLevel> userlevels;                       // Sorted by level. Never saved.

    void SaveLocalStageInfo() const;
    void LoadLocalStageInfo();
    // In memory only.
    void UpdateStageInfo(int stage) { nLastStageID = stage; }
    // Takes the stage that the stage manager has selected (FrizoStageManager::CurSelectedStageID), which its caller
    // hands in.
    void OnStartStage(int selectedStageID);
    void SetStageBooster(eGoodsType type, bool chosen) { dStageBoosterInfo[type] = chosen; }
    // The episode that analytics report for a stage. The lobby's episodes are those of FrizoEpisodeTable.
    static int GetEpisodeIndex(int stage, bool showDebug = false);
};

// How far the player has come on the boss map. Only the first two are saved; the rest describe a visit to the map.
struct FrizoUserBossStageInfo {
    int nLastStartStageID = -1;
    int nLastStageID = 1;
    int nPlayStageID = 1;
    bool bIsAllClear = false;
    bool bIsBossOn = false;
    bool bIsMidBossOn = false;
    bool bIsPreUIBoss = false;

    bool IsBossMode() const { return bIsBossOn || bIsMidBossOn; }
    void SaveLocalStageInfo() const;
    void LoadLocalStageInfo();
};

// One stage won on this device.
struct FrizoStageClearInfo {
    static constexpr int kMostStars = 3;

    int nStageID = 0;
    int nClearStar = 0;
    JSON_FIELDS(nStageID, nClearStar)

    // What a won stage can have left: stages count from 1, and a win has up to three stars.
    bool IsInRange() const { return nStageID >= 1 && nClearStar >= 0 && nClearStar <= kMostStars; }
};

}  // namespace frizo
