#pragma once

#include <array>

#include "game/stage/board/records/create_match_block_info.h"
#include "game/stage/board/records/point.h"

namespace frizo {

// A hole, an ordinary cell, a spawn cell, an exit, and the two ends of a portal.
NAMED_ENUM(eCellType, eCellType_EMPTY, eCellType_BASE, eCellType_CREATE, eCellType_OUT, eCellType_WARPIN,
           eCellType_WARPOUT);

// The front layer over a cell.
NAMED_ENUM(eSubCellType, eSubCellType_None, eSubCellType_BUBBLE, eSubCellType_JAIL, eSubCellType_GOLDCAGE);

enum eLinkType : int { eLinkType_None, eLinkType_In, eLinkType_Out };

// Where a fall goes on past a hole or through a portal. The board build works it out.
struct FrizoLinkCellInfo {
    eLinkType linkType = eLinkType_None;
    Point pLinkCoord;

    JSON_FIELDS(linkType, pLinkCoord)
};

// What a cell is.
struct FrizoCellInfo {
    eCellType type = eCellType_EMPTY;
    eSubCellType subType = eSubCellType_None;
    std::array<int, 4> nBgIndex{};
    bool bIndependent = false;  // A spawn cell draws from its own table in place of the stage's.
    bool bDropMaterialBlock = false;
    bool bVisibleCreateCell = false;
    CreateMatchBlockInfo createMatchBlockInfo;
    FrizoLinkCellInfo FrizoLinkCell;
    int nWarpGroup = -1;      // Pairs the ends of a portal.
    bool bIsEndCell = false;  // Nothing falls out of it.

    // A copy without the link.
    FrizoCellInfo Clone() const;

    JSON_FIELDS(type, subType, nBgIndex, bIndependent, bDropMaterialBlock, bVisibleCreateCell, createMatchBlockInfo,
                FrizoLinkCell, nWarpGroup, bIsEndCell)
};

}  // namespace frizo
