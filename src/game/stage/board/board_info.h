#pragma once

#include <vector>

#include "game/foundation/prelude.h"
#include "game/stage/board/records/stage_info.h"

namespace frizo {

class FrizoBlockBase;
class FrizoCell;

using CellList = std::vector<Handle<FrizoCell>>;

// The stage that is being played: its records, its cells and what has been collected so far.
struct FrizoBoardInfo {
    FrizoStageInfo stageInfo;
    StartGrid stageDisposeInfos;
    BoardGrid<Handle<FrizoCell>> cellArray;
    CellList cellList;  // Holes included, row by row from the top. Empty until the board is built.
    std::vector<FrizoBlockInfo> lFrizoBlock;
    std::vector<eSubCellType> lFrizoCell;

    // Empty outside the board.
    Handle<FrizoCell> CellAt(Point at) const { return at.IsOnBoard() ? cellArray[at] : nullptr; }
    // The cells that hold the pieces of that large object, in the order of `cellList`.
    CellList GroupCells(int nGroupIndex) const;
    // Whether a plain colour block is left for the end-of-stage bonus to turn into a special.
    bool bIsLastCreate() const;
};

}  // namespace frizo
