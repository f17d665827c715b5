/*
 * Searches and counts over the board's cells, the collected items and the stage's goals. Nothing
 * is cached: each call walks its list anew, so the answers follow the board but cost a full pass.
 */
#include "game/stage/gameflow/board_queries.h"

namespace frizo::flow {

// Corners beyond the edge are harmless, since existing cells are filtered by coordinate: (-1, -1,
// 1, 1) yields at most the four cells of the top left corner. The result keeps the order of
// AllCells.
CellList CellsIn(int left, int top, int right, int bottom) {
    return CellsWhere([&](Handle<FrizoCell> cell) {
        const auto [x, y] = cell->pCoord;
        return IsReal(cell) && x >= left && x <= right && y >= top && y <= bottom;
    });
}

CellList Row(int y) {
    return CellsIn(0, y, kBoardSize - 1, y);
}

CellList Column(int x) {
    return CellsIn(x, 0, x, kBoardSize - 1);
}

int CountOnBoard(eBlockType type) {
    // Blocks behind a wall count too, as BlockIn does not look at walls.
    return CountCells([type](Handle<FrizoCell> cell) { return Is(BlockIn(cell), type); });
}

int CountCollected(eBlockType type) {
    return static_cast<int>(std::ranges::count(Board().lFrizoBlock, type, &FrizoBlockInfo::type));
}

int CountCollected(eSubCellType subType) {
    return static_cast<int>(std::ranges::count(Board().lFrizoCell, subType));
}

FrizoMissionInfo::BlockData* FindGoal(eBlockType type) {
    auto& goals = Goals().lBlockData;
    const auto goal = std::ranges::find_if(goals, [type](const auto& each) { return each.Info.type == type; });
    // Points into the goal list itself, so changes reach the goal, but the pointer must not be
    // kept while goals are added or removed.
    return goal != goals.end() ? &*goal : nullptr;
}

FrizoMissionInfo::CellData* FindGoal(eSubCellType subType) {
    auto& goals = Goals().lCellData;
    const auto goal = std::ranges::find_if(goals, [subType](const auto& each) { return each.Info.subType == subType; });
    return goal != goals.end() ? &*goal : nullptr;
}

}  // namespace frizo::flow
