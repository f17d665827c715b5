/*
 * Answers questions about the board by going through all its cells, skipping those without a
 * block.
 */
#include "game/stage/board/board_info.h"

#include "game/stage/board/cell/cell.h"

namespace frizo {

CellList FrizoBoardInfo::GroupCells(int nGroupIndex) const {
    CellList group;
    for (const Handle<FrizoCell>& cell : cellList) {
        if (cell->linkBlock && cell->linkBlock->blockInfo.nGroupIndex == nGroupIndex) {
            group.push_back(cell);
        }
    }
    return group;
}

bool FrizoBoardInfo::bIsLastCreate() const {
    return std::ranges::any_of(cellList, [](const Handle<FrizoCell>& cell) {
        // The emptiness test comes first because the block is read afterwards. The comparison
        // relies on the plain colours standing at the start of the enum, up to purple.
        return !cell->IsEmptyObject() && cell->BlockType() <= eBlockType_PURPLE &&
               cell->linkBlock->blockInfo.special == eSpecial_NONE;
    });
}

}  // namespace frizo
