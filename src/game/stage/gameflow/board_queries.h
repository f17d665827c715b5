// The questions about the board that nearly every rule of the game flow asks.
#pragma once

#include <array>
#include <vector>

#include "game/stage/effects/stage_tools.h"

namespace frizo::flow {

inline constexpr int kBoardSize = xCellCount;
inline constexpr int kCellCount = xCellCount * yCellCount;

inline FrizoMissionInfo& Goals() {
    return Board().stageInfo.missionInfo;
}

// Row by row from the top, holes included.
inline const CellList& AllCells() {
    return Board().cellList;
}

// Empty beyond the board's edge.
inline Handle<FrizoCell> CellAt(int x, int y) {
    return Board().CellAt({x, y});
}

inline int IndexOf(const FrizoCell& cell) {
    return cell.pCoord.y * kBoardSize + cell.pCoord.x;
}

inline bool IsReal(Handle<FrizoCell> cell) {
    return cell && !cell->IsLock();
}

inline bool AwaitsRefill(const FrizoCell& cell) {
    return cell.cellInfo.type == eCellType_CREATE && !cell.linkBlock;
}

// Null for an absent cell, a hole or an empty cell.
inline FrizoBlockBase* BlockIn(Handle<FrizoCell> cell) {
    return IsReal(cell) ? cell->linkBlock.Get() : nullptr;
}

// Also null for a block behind a wall.
inline FrizoBlockBase* OpenBlockIn(Handle<FrizoCell> cell) {
    FrizoBlockBase* const block = BlockIn(cell);
    return block && !block->bIsFrontWall ? block : nullptr;
}

// Also null for a block in a jail or a cage.
inline FrizoBlockBase* FreeBlockIn(Handle<FrizoCell> cell) {
    FrizoBlockBase* const block = OpenBlockIn(cell);
    return block && !cell->IsCaged() ? block : nullptr;
}

inline bool Is(const FrizoBlockBase* block, eBlockType type) {
    return block && block->blockInfo.type == type;
}

inline bool IsColour(const FrizoBlockBase* block) {
    return block && block->blockInfo.IsMatchBlock();
}

inline bool HasSpecial(const FrizoBlockBase* block) {
    return block && block->blockInfo.special != eSpecial_NONE;
}

inline bool IsPlain(const FrizoBlockBase* block) {
    return IsColour(block) && !HasSpecial(block);
}

// The order of a group's members follows from this one.
inline std::array<Handle<FrizoCell>, 4> NeighboursSidewaysFirst(const FrizoCell& cell) {
    return {cell.leftCell(), cell.rightCell(), cell.topCell(), cell.bottomCell()};
}

template <class Test>
CellList CellsWhere(Test test) {
    CellList found;
    std::ranges::copy_if(AllCells(), std::back_inserter(found), test);
    return found;
}

template <class Test>
bool AnyCell(Test test) {
    return std::ranges::any_of(AllCells(), test);
}

template <class Test>
int CountCells(Test test) {
    return static_cast<int>(std::ranges::count_if(AllCells(), test));
}

// The real cells of a rectangle whose corners, both included, may lie beyond the board.
CellList CellsIn(int left, int top, int right, int bottom);
CellList Row(int y);
CellList Column(int x);

int CountOnBoard(eBlockType type);
int CountCollected(eBlockType type);
int CountCollected(eSubCellType subType);
// The first goal of that kind, or null.
FrizoMissionInfo::BlockData* FindGoal(eBlockType type);
FrizoMissionInfo::CellData* FindGoal(eSubCellType subType);

}  // namespace frizo::flow
