#pragma once

#include <vector>

#include "game/stage/board/records/block_info.h"
#include "game/stage/board/records/point.h"

namespace frizo {

NAMED_ENUM(eWallType, eWallType_NONE, eWallType_ICEWALL, eWallType_BLIND, eWallType_CONCREREWALL);

enum eBlindPos : int { eBlindPos_NONE, eBlindPos_TOP, eBlindPos_MID, eBlindPos_BOTTOM };

// A wall over some cells. Ice is 2 x 2 from its anchor plus the four counts, concrete 3 x 3 around it, and a blind
// hangs down from it, one cell for each hit point.
struct FrizoWallInfo {
    eWallType eType = eWallType_NONE;
    frizo::eColorType eColorType = eColorType_NONE;
    int nHP = -1;
    int nLeftXCount = -1;
    int nRightXCount = -1;
    int nUpYCount = -1;
    int nDownYCount = -1;
    Point pCoord;
    bool bIsBlindTop = false;
    eBlindPos ePosType = eBlindPos_NONE;

    // The corners of the cells that it covers.
    Point TopLeft() const;
    Point BottomRight() const;
    // Column by column.
    std::vector<Point> CoveredPoints() const;

    JSON_FIELDS(eType, eColorType, nHP, nLeftXCount, nRightXCount, nUpYCount, nDownYCount, pCoord, bIsBlindTop,
                ePosType)
};

}  // namespace frizo
