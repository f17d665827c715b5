#pragma once

#include <vector>

#include "game/stage/board/records/block_info.h"

namespace frizo {

// The table from which new blocks are drawn by weight.
struct CreateMatchBlockInfo {
    struct BlockData {
        eBlockType type = eBlockType_NONE;
        int prob = 0;

        JSON_FIELDS(type, prob)
    };

    std::vector<BlockData> blockDataList;

    void Init() { blockDataList.clear(); }
    // The six colours at equal weights.
    void Default();
    // RED when the table has no weight.
    eBlockType GetBlockType() const;
    // The colour of any one entry, whatever its weight.
    eColorType PickColour() const;

    JSON_FIELDS(blockDataList)
};

}  // namespace frizo
