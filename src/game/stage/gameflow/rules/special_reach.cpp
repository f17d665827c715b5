/*
 * Answers from the distance between two cells, or from their block types for a mirror ball,
 * whether a special would hit a target, without changing the board.
 */
#include "game/stage/gameflow/rules/special_reach.h"

#include "game/stage/board/cell/cell.h"

namespace frizo::flow {

bool Strikes(eSpecialMatchType kind, const FrizoCell& special, const FrizoCell& target) {
    constexpr int kLineReach = 8;
    const int dx = std::abs(target.pCoord.x - special.pCoord.x);
    const int dy = std::abs(target.pCoord.y - special.pCoord.y);
    const int far = std::max(dx, dy);
    // A target two columns and one row away has far = 2 and a smaller distance of 1: a cross bomb
    // and a big bomb reach it, a cross and a bomb do not.
    switch (kind) {
        case eSpecialMatchType_HORIZON:
            return dy == 0 && far <= kLineReach;
        case eSpecialMatchType_VERTICAL:
            return dx == 0 && far <= kLineReach;
        case eSpecialMatchType_CROSS:
            return std::min(dx, dy) == 0 && far <= kLineReach;
        case eSpecialMatchType_CROSSBOMB:
            return std::min(dx, dy) <= 1 && far <= kLineReach;
        case eSpecialMatchType_BOMB:
            return far <= 1;
        case eSpecialMatchType_BIGBOMB:
            return far <= 3;
        // Distance plays no part here; both blocks are read, so neither cell may be empty.
        case eSpecialMatchType_MIRRORBALL:
            return target.linkBlock->blockInfo.type == special.linkBlock->blockInfo.type;
        default:
            return kind == eSpecialMatchType_SUPERMIRROR;
    }
}

}  // namespace frizo::flow
