#pragma once

#include <vector>

#include "game/stage/board/records/cell_info.h"

namespace frizo {

enum eMissionType : int { eMissionType_COLLECTION };

// The goals of a stage.
struct FrizoMissionInfo {
    template <class Record>
    struct Goal {
        Record Info;
        int count = 0;    // As the stage file has it.
        int snCount = 0;  // The target in play, which grows with obstacles that spread.

        Goal() = default;
        Goal(Record info, int count) : Info(std::move(info)), count(count), snCount(count) {}

        JSON_FIELDS(Info, count, snCount)
    };
    using BlockData = Goal<FrizoBlockInfo>;
    using CellData = Goal<FrizoCellInfo>;

    eMissionType missionType = eMissionType_COLLECTION;
    std::vector<BlockData> lBlockData;
    std::vector<CellData> lCellData;
    int nCarrotCount = 0;
    int nBerryCount = 0;

    void Init() { *this = {}; }

    JSON_FIELDS(missionType, lBlockData, lCellData, nCarrotCount, nBerryCount)
};

}  // namespace frizo
