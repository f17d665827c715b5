/*
 * Draws from a stage's block table, by weight for new blocks and evenly for colours.
 */
#include "game/stage/board/records/create_match_block_info.h"

#include "engine/core/random.h"

namespace frizo {

eBlockType CreateMatchBlockInfo::GetBlockType() const {
    int total = 0;
    for (const BlockData& entry : blockDataList) {
        total += entry.prob;
    }
    // With weights 1 and 3, a draw of 0 gives the first entry and 1 to 3 the second.
    const int drawn = engine::Random::Range(0, total);
    int sum = 0;
    for (const BlockData& entry : blockDataList) {
        sum += entry.prob;
        if (sum > drawn) {
            return entry.type;
        }
    }
    return eBlockType_RED;
}

eColorType CreateMatchBlockInfo::PickColour() const {
    return blockDataList.empty() ? eColorType_NONE : ColourOf(engine::Random::Pick(blockDataList).type);
}

}  // namespace frizo
