// Counting the goals, and sending collected items off to their icons, walls and bottles.
#include "engine/draw/sprite.h"
#include "game/foundation/const_value.h"
#include "game/stage/board/wall/wall.h"
#include "game/stage/effects/goals/mission_get_effect.h"
#include "game/stage/gameflow/board_queries.h"
#include "game/stage/gameflow/game_manager.h"
#include "game/stage/gameflow/mission_board.h"
#include "game/stage/gameflow/presentation.h"

namespace frizo {

using namespace flow;

namespace {

using GoalRow = FrizoMissionBoard::MissionBoardInfo;

// The colours that walls and bottles come in, and the part of a bottle that each flies to.
struct Fuel {
    eBlockType block;
    eColorType colour;
    // Index given to PartNode on the bottle's block; CheckSodaBottle uses it to find the point
    // where the flight ends.
    int bottlePart;
};

// Block types and colour types are separate enums, and this table is the bridge between a
// collected block and the colour of a wall or a bottle. A block type without a row here feeds
// neither. A green block, for example, matches the third row, looks for eColorType_GREEN and flies
// to part 5 of a bottle.
constexpr Fuel kFuels[] = {{eBlockType_RED, eColorType_RED, 3},
                           {eBlockType_YELLOW, eColorType_YELLOW, 4},
                           {eBlockType_GREEN, eColorType_GREEN, 5},
                           {eBlockType_BLUE, eColorType_BLUE, 6}};

// Returns a pointer into the static table, so it stays valid for the whole run. Null means that
// the cell's block has no row there, and callers test for that before reading the colour.
const Fuel* FuelIn(Handle<FrizoCell> cell) {
    const auto fuel = std::ranges::find_if(kFuels, [&](const Fuel& each) { return Is(BlockIn(cell), each.block); });
    return fuel != std::end(kFuels) ? fuel : nullptr;
}

// Null covers both an empty cell and a block type that has no row on the mission board, so callers
// can treat the two alike.
const GoalRow* RowOfBlock(FrizoMissionBoard& board, Handle<FrizoCell> cell) {
    const FrizoBlockBase* const block = BlockIn(cell);
    return block ? board.FindRow(block->blockInfo.type) : nullptr;
}

// A front layer may cover an empty cell.
Vec2 StartOfFlight(Handle<FrizoCell> cell) {
    return (cell->linkBlock ? cell->linkBlock->GetNode() : cell->GetNode()).WorldPosition();
}

// Only creates the effect. Each caller must follow up with one of its init methods, which is where
// the flight learns its destination.
Handle<FrizoMissionGetEffect> ShowFlight(Vec2 from) {
    return ShowEffect<FrizoMissionGetEffect>("FrizoMissionGetEffect", Stage().trBlockRoot, from);
}

// Of several walls of one colour, the last is fed.
Handle<FrizoWall> WallFedBy(Handle<FrizoCell> cell, const std::vector<Handle<FrizoWall>>& walls) {
    // Searching from the back is what picks the last match. The lambda tests fuel first, so a
    // block without a table row matches no wall, and it skips empty handles in the list before
    // reading their colour.
    const Fuel* const fuel = FuelIn(cell);
    const auto wall = std::find_if(walls.rbegin(), walls.rend(), [fuel](Handle<FrizoWall> each) {
        return fuel && each && each->wallInfo.eColorType == fuel->colour;
    });
    return wall != walls.rend() ? *wall : nullptr;
}

}  // namespace

// Works the remainder out afresh from the goal and the collected total, so repeated calls give the
// same answer. The result -1 means that the type is no goal, which differs from 0, a goal that is
// met. With a goal of 10 and 12 collected, max(-2, 0) leaves 0 in the row.
int FrizoGameManager::CheckMission(eBlockType eType) {
    const FrizoMissionInfo::BlockData* const goal = FindGoal(eType);
    if (!goal) {
        return -1;
    }
    // Every block goal must have its row on the mission board by now, as the row is used without a
    // test.
    return bMissionBoard->FindRow(eType)->snRemainCount = std::max(goal->snCount - CountCollected(eType), 0);
}

void FrizoGameManager::CheckMission(eSubCellType eSubType) {
    if (const FrizoMissionInfo::CellData* const goal = FindGoal(eSubType)) {
        bMissionBoard->FindRow(eSubType)->snRemainCount = goal->snCount - CountCollected(eSubType);
    }
}

// Sets the goal to what is on the board plus what was already collected. With 7 on the board and 5
// collected the goal becomes 12, and CheckMission then writes 12 - 5 = 7 to the row. A type that
// is no goal changes nothing and gives -1.
int FrizoGameManager::RaiseGoalToAll(eBlockType eType) {
    if (FrizoMissionInfo::BlockData* const goal = FindGoal(eType)) {
        goal->snCount = CountOnBoard(eType) + CountCollected(eType);
    }
    return CheckMission(eType);
}

bool FrizoGameManager::IsMissionClear() const {
    const auto isBlockGoalMet = [this](const FrizoMissionInfo::BlockData& goal) {
        // Dolls held in dPreDollGet are credited before they are counted as collected. With a goal
        // of 3, 2 collected and 1 in that container, 2 + 1 >= 3 already holds. Other types get no
        // such credit.
        const int onTheirWay = goal.Info.type == eBlockType_DOLL ? static_cast<int>(dPreDollGet.size()) : 0;
        return CountCollected(goal.Info.type) + onTheirWay >= goal.snCount;
    };
    const auto isCellGoalMet = [](const FrizoMissionInfo::CellData& goal) {
        // A bubble goal stays open while a crab is on the board, even if its count has been
        // reached. With a goal of 5, 5 collected and one crab left, the stage is not yet clear.
        const bool moreWillCome = goal.Info.subType == eSubCellType_BUBBLE && CountOnBoard(eBlockType_CRAB) > 0;
        return CountCollected(goal.Info.subType) >= goal.snCount && !moreWillCome;
    };
    // An empty goal list counts as met, because all_of is true for an empty range; IsInPlay must
    // hold as well.
    return IsInPlay() && std::ranges::all_of(Goals().lBlockData, isBlockGoalMet) &&
           std::ranges::all_of(Goals().lCellData, isCellGoalMet);
}

// Asks whether the goals would be met if all cells in lPreCell were collected too. With a goal of
// 10, 8 collected and two matching cells, 8 + 2 >= 10 holds. One cell can count for a block goal
// and for a cell goal at once, and a cell listed twice counts twice. The doll, crab and IsInPlay
// rules of IsMissionClear do not apply here.
bool FrizoGameManager::IsPreMissionClear(const CellList& lPreCell) const {
    const auto isBlockGoalMet = [&](const FrizoMissionInfo::BlockData& goal) {
        const auto counts = [&](Handle<FrizoCell> cell) { return Is(BlockIn(cell), goal.Info.type); };
        return CountCollected(goal.Info.type) + std::ranges::count_if(lPreCell, counts) >= goal.snCount;
    };
    const auto isCellGoalMet = [&](const FrizoMissionInfo::CellData& goal) {
        const auto counts = [&](Handle<FrizoCell> cell) { return cell->cellInfo.subType == goal.Info.subType; };
        return CountCollected(goal.Info.subType) + std::ranges::count_if(lPreCell, counts) >= goal.snCount;
    };
    return std::ranges::all_of(Goals().lBlockData, isBlockGoalMet) &&
           std::ranges::all_of(Goals().lCellData, isCellGoalMet);
}

bool FrizoGameManager::IsPreMissionClear(eBlockType eType) const {
    const FrizoMissionInfo::BlockData* const goal = FindGoal(eType);
    // False also covers a type that is no goal at all, so it does not by itself mean that
    // something is left to collect.
    return goal && CountCollected(eType) >= goal->snCount;
}

bool FrizoGameManager::IsMissionGetEffect(Handle<FrizoCell> bCell, bool bIsCell) const {
    return bIsCell ? IsMissionGetEffectCell(bCell) : IsMissionGetEffectBlock(bCell);
}

bool FrizoGameManager::IsMissionGetEffectCell(Handle<FrizoCell> bCell) const {
    return std::ranges::any_of(bMissionBoard->lMissionBoardInfo, [&](const GoalRow& row) {
        // Rows without CellInfo are passed over before its subType is read. The remainder must be
        // above zero, so a goal that is already met starts no more flights.
        return row.CellInfo && row.CellInfo->subType == bCell->cellInfo.subType && row.snRemainCount > 0;
    });
}

bool FrizoGameManager::IsMissionGetEffectBlock(Handle<FrizoCell> bCell) const {
    const GoalRow* const row = RowOfBlock(*bMissionBoard, bCell);
    return row && row->snRemainCount > 0;
}

Vec2 FrizoGameManager::GetMissionCountPosition(Handle<FrizoCell> bCell, bool bIsFront) const {
    const GoalRow* const row =
        bIsFront ? bMissionBoard->FindRow(bCell->cellInfo.subType) : RowOfBlock(*bMissionBoard, bCell);
    // The default Vec2 is no signal of failure, so the callers here first make sure that a row
    // with something left exists.
    return row ? row->objMissionIcon->WorldPosition() : Vec2();
}

int FrizoGameManager::GetMissionCountIndex(Handle<FrizoCell> bCell) const {
    const GoalRow* const ofBlock = RowOfBlock(*bMissionBoard, bCell);
    // The block's row comes first; the layer of the cell is consulted only if the block has none.
    // The result -1 means that neither is a goal.
    const GoalRow* const row = ofBlock ? ofBlock : bMissionBoard->FindRow(bCell->cellInfo.subType);
    return row ? row->nIndex : -1;
}

// eSubCellType_None stands for the block, any other value for the layer in front. The flight to
// the icon and those to walls and bottles are decided separately, so one block can start several,
// while a front layer feeds neither walls nor bottles.
void FrizoGameManager::MakeMissionGetEffect(Handle<FrizoCell> bCell, eSubCellType eSubType) {
    const bool isFront = eSubType != eSubCellType_None;
    if (IsMissionGetEffect(bCell, isFront)) {
        const Vec2 from = StartOfFlight(bCell);
        const Handle<FrizoMissionGetEffect> flight = ShowFlight(from);
        if (bCell->linkBlock && bCell->linkBlock->blockInfo.bIsLarge) {
            flight->GetNode().position += Vec2(0.5f, -0.5f) * VALUE::CELL_SIZE;
        }
        flight->Init(bCell, from, GetMissionCountPosition(bCell, isFront), GetMissionCountIndex(bCell), eSubType);
    }
    if (!isFront) {
        CheckIceWallGetEffect(bCell);
        CheckConcreteWallGetEffect(bCell);
        CheckSodaBottle(bCell);
    }
}

// The vector is the start position itself, not an offset added to the cell. This overload serves
// block goals only and does not feed walls or bottles.
void FrizoGameManager::MakeMissionGetEffect(Handle<FrizoCell> bCell, Vec2 vStartAddPos) {
    if (IsMissionGetEffectBlock(bCell)) {
        const Vec2 icon = GetMissionCountPosition(bCell, false);
        ShowFlight(vStartAddPos)->Init(bCell, vStartAddPos, icon, GetMissionCountIndex(bCell), eSubCellType_None);
    }
}

void FrizoGameManager::CheckIceWallGetEffect(Handle<FrizoCell> bCell) {
    if (const Handle<FrizoWall> wall = WallFedBy(bCell, lIceWall)) {
        const Vec2 from = StartOfFlight(bCell);
        ShowFlight(from)->initIceWallEffect(bCell, from, wall->AimPosition(), wall);
    }
}

void FrizoGameManager::CheckConcreteWallGetEffect(Handle<FrizoCell> bCell) {
    if (const Handle<FrizoWall> wall = WallFedBy(bCell, lConcreteWall)) {
        const Vec2 from = StartOfFlight(bCell);
        ShowFlight(from)->initConcreteWallEffect(bCell, from, wall->AimPosition(), wall);
    }
}

void FrizoGameManager::CheckSodaBottle(Handle<FrizoCell> bCell) {
    const Fuel* const fuel = FuelIn(bCell);
    // Unlike with walls, the first matching bottle wins. One whose nPreHP has fallen below zero is
    // passed over, so the next bottle of that colour gets the flight.
    const auto bottle = std::ranges::find_if(lSodaBottle, [fuel](Handle<FrizoCell> cell) {
        const FrizoBlockBase* const block = BlockIn(cell);
        return fuel && Is(block, eBlockType_SODA_BOTTLE) && block->blockInfo.colorType == fuel->colour &&
               block->nPreHP >= 0;
    });
    if (bottle != lSodaBottle.end()) {
        const Vec2 from = StartOfFlight(bCell);
        // fuel cannot be null here, since the search accepts a bottle only when it is set.
        const Vec2 mouth = (*bottle)->linkBlock->PartNode(fuel->bottlePart).WorldPosition();
        ShowFlight(from)->InitSodaBottle(bCell, from, mouth, *bottle);
    }
}

bool FrizoGameManager::RemoveableBlockWithSoda(Handle<FrizoCell> bCell) const {
    const FrizoBlockBase* const block = OpenBlockIn(bCell);
    return block && !Is(block, eBlockType_TOYROCKET);
}

}  // namespace frizo
