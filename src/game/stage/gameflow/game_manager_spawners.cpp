// Whether guns, cranes, baskets, cans and crabs must make another goal object, and where it goes.
#include "game/stage/gameflow/board_queries.h"
#include "game/stage/gameflow/game_manager.h"

namespace frizo {

using namespace flow;

namespace {

// Works out whether a goal still needs more objects and reserves a random place for the next one.
// The IsMake methods add up what is on the board, in flight and collected; the CreateRandom
// methods ask them, pick a suitable cell and enter it in the matching dMake map, so the next call
// already counts it. Dolls also need a way down to an exit, which is walked cell by cell. The last
// two methods estimate which row a cell's content will fall from.
constexpr eBlockType kDollBlockers[] = {eBlockType_PIGEON,    eBlockType_BUBBLE_GUN,  eBlockType_BALL_BASKET,
                                        eBlockType_CLAWCRANE, eBlockType_SODA_BOTTLE, eBlockType_CAKE,
                                        eBlockType_BERRYBUSH, eBlockType_PEA,         eBlockType_DOLLBOX,
                                        eBlockType_CRAB,      eBlockType_DINOEGG,     eBlockType_BUTTON};

// Differs from the crabs' list in both directions: a gun avoids dolls, which a crab does not,
// while a crab avoids eBlockType_PINATA, which a gun does not.
constexpr eBlockType kNeverInGunsBubble[] = {eBlockType_DOLL,        eBlockType_GIANT_DOLL,  eBlockType_PIGEON,
                                             eBlockType_BUBBLE_GUM,  eBlockType_CHOCOLATE,   eBlockType_KING_PINATA,
                                             eBlockType_BOWLINGPIN,  eBlockType_BUBBLE_GUN,  eBlockType_BILLBOARD,
                                             eBlockType_BALL_BASKET, eBlockType_CLAWCRANE,   eBlockType_TOYROCKET,
                                             eBlockType_SODA_BOTTLE, eBlockType_CAKE,        eBlockType_STONE_WALL,
                                             eBlockType_BERRYBUSH,   eBlockType_TOXIC_SLIME, eBlockType_VIMP};

constexpr eBlockType kNeverInCrabsBubble[] = {eBlockType_PIGEON, eBlockType_PINATA, eBlockType_BUBBLE_GUN,
                                              eBlockType_BERRYBUSH, eBlockType_BALL_BASKET};

bool IsOneOf(const FrizoBlockBase* block, std::span<const eBlockType> types) {
    return block && std::ranges::find(types, block->blockInfo.type) != types.end();
}

bool IsNeeded(eBlockType type, const FrizoGameManager::BlocksByKey& inFlight) {
    const FrizoMissionInfo::BlockData* const goal = FindGoal(type);
    if (!goal) {
        return false;
    }
    // Placeholders have the type eBlockType_MAX and so are missing from this count; they appear
    // under inFlight instead. A pea block with bIsPeaCan set does not count towards the goal.
    const int onBoard = CountCells([type](Handle<FrizoCell> cell) {
        const FrizoBlockBase* const block = BlockIn(cell);
        return Is(block, type) && !(type == eBlockType_PEA && block->bIsPeaCan);
    });
    // With a goal of 10, 3 on the board, 2 in flight and 4 collected make 9, so one more is
    // needed; once that is reserved the sum is 10 and the answer turns false. An entry that stayed
    // in inFlight after landing would count its object twice.
    return onBoard + std::ssize(inFlight) + CountCollected(type) < goal->snCount;
}

// An empty cell qualifies. The reservation check keeps two bubbles from heading for the same cell.
bool HasRoomForBubble(Handle<FrizoCell> cell, const FrizoGameManager::CellsByName& reserved) {
    return IsReal(cell) && cell->cellInfo.subType == eSubCellType_None && !reserved.contains(cell->strCellName) &&
           !(cell->linkBlock && cell->linkBlock->bIsFrontWall);
}

bool CanBeReplaced(const FrizoBlockBase* block) {
    // A plain block that is just moving or becoming part of a special must not be swapped out from
    // under that process.
    return IsPlain(block) && block->eSpecialEffectState != eFrizoSpecialEffetState_Moving &&
           block->state != eBlockState_MOVESPECIAL;
}

// A block of no kind, which holds the place until the object lands.
Handle<FrizoBlockBase> MakePlaceholder(FrizoCell& cell) {
    if (cell.linkBlock) {
        // The existing block keeps its unique key and its place; the change of type alone turns it
        // into a placeholder.
        cell.linkBlock->blockInfo.type = eBlockType_MAX;
        return cell.linkBlock;
    }
    const Handle<FrizoBlockBase> block = cell.CreateBlock(FrizoBlockInfo(eBlockType_MAX), true);
    // Without gravity the new block stays in the reserved cell; it has no sprite and its root is
    // hidden, so nothing shows before the landing.
    block->bIsGravity = false;
    block->SetSprite(eSpriteType_NONE, -1);
    block->ShowPart(kPartRoot, false);
    return block;
}

template <class Test>
Handle<FrizoBlockBase> Reserve(FrizoGameManager::BlocksByKey& reserved, Test suits) {
    // The caller's test runs last, so it may rely on a real cell that is either empty or holds a
    // replaceable block. It also spares the walk to an exit for cells that are ruled out anyway.
    const CellList candidates = CellsWhere([&](Handle<FrizoCell> cell) {
        return IsReal(cell) && !cell->bIsWillMakeSpecial && (!cell->linkBlock || CanBeReplaced(OpenBlockIn(cell))) &&
               suits(cell);
    });
    if (candidates.empty()) {
        return nullptr;
    }
    const Handle<FrizoBlockBase> placeholder = MakePlaceholder(*Random::Pick(candidates));
    // The block's unique key is the handle by which the reservation can be found again. Without a
    // candidate nothing is entered and the result is null.
    reserved.emplace(placeholder->blockInfo.nCreateUniqueKey, placeholder);
    return placeholder;
}

bool Anywhere(Handle<FrizoCell>) {
    return true;
}

// Portals may form a loop, so the walk ends after as many steps as there are cells.
bool FallsToAnExit(const FrizoGameManager& game, Handle<FrizoCell> cell,
                   FrizoBlockBase* (*blockIn)(Handle<FrizoCell>)) {
    // The walk moves on before it tests, so the starting cell itself is not judged. Reaching a
    // null cell means that the path ended without an exit.
    for (int step = 0; step < kCellCount && (cell = game.CheckNextRealCell(cell)); ++step) {
        // The exit is tested before the blockers, so a blocker that stands on the exit cell does
        // not close it.
        if (cell->cellInfo.type == eCellType_OUT) {
            return true;
        }
        if (IsOneOf(blockIn(cell), kDollBlockers)) {
            return false;
        }
    }
    return false;
}

// The row that a cell's content comes from, counting the gaps of the usual nine rows.
int SourceRow(const FrizoCell& cell, bool brokenIsGap) {
    const auto [x, y] = cell.pCoord;
    const auto isGap = [&](Handle<FrizoCell> other) {
        return other != &cell && (!other->linkBlock || (brokenIsGap && other->linkBlock->blockInfo.nHP <= 0));
    };
    // An empty cell of its own takes off one row, and so does each other gap in rows 1 to
    // kBoardSize - 2 of the column. A filled cell in row 6 with two other gaps gives 6 - 0 - 2 =
    // 4; were it empty, it would give 3. With brokenIsGap, blocks without hit points count as gaps
    // too.
    return y - !cell.linkBlock - static_cast<int>(std::ranges::count_if(CellsIn(x, 1, x, kBoardSize - 2), isGap));
}

}  // namespace

bool FrizoGameManager::IsMakeBubble() const {
    const FrizoMissionInfo::CellData* const goal = FindGoal(eSubCellType_BUBBLE);
    const auto isBubble = [](Handle<FrizoCell> cell) { return cell->cellInfo.subType == eSubCellType_BUBBLE; };
    // The same sum as in IsNeeded, but bubbles are a sub-type of the cell and not a block, so the
    // cells are counted here.
    return goal && CountCells(isBubble) + std::ssize(dMakeBubble) + CountCollected(eSubCellType_BUBBLE) < goal->snCount;
}

bool FrizoGameManager::IsMakeDoll() const {
    return IsNeeded(eBlockType_DOLL, dMakeDoll);
}

bool FrizoGameManager::IsMakePea() const {
    return IsNeeded(eBlockType_PEA, dMakePea);
}

bool FrizoGameManager::IsMakeBallon() const {
    return IsNeeded(eBlockType_BALL, dMakeBallon);
}

Handle<FrizoCell> FrizoGameManager::CreateRandomBubble() {
    const CellList candidates = CellsWhere([this](Handle<FrizoCell> cell) {
        return HasRoomForBubble(cell, dMakeBubble) && !HasSpecial(BlockIn(cell)) &&
               !IsOneOf(BlockIn(cell), kNeverInGunsBubble);
    });
    if (!IsMakeBubble() || candidates.empty()) {
        return nullptr;
    }
    const Handle<FrizoCell> cell = Random::Pick(candidates);
    // The entry makes HasRoomForBubble refuse this cell and raises the sum in IsMakeBubble until
    // it is removed.
    dMakeBubble.emplace(cell->strCellName, cell);
    return cell;
}

// Judges the one cell and reserves nothing, nor does it ask whether the goal needs a bubble.
// Unlike a gun's choice, it accepts a cell with a special but refuses large blocks.
bool FrizoGameManager::CheckCrabMakeBubble(Handle<FrizoCell> cell) const {
    const FrizoBlockBase* const block = BlockIn(cell);
    return HasRoomForBubble(cell, dMakeBubble) && !(block && block->blockInfo.bIsLarge) &&
           !IsOneOf(block, kNeverInCrabsBubble);
}

Handle<FrizoBlockBase> FrizoGameManager::CreateRandomDoll() {
    const auto suits = [this](Handle<FrizoCell> cell) {
        // An occupied cell goes to the overload for blocks, which also demands that the block be
        // plain; an empty one needs just the free way down.
        return cell->linkBlock ? bIsMakeDollPossibleCell(cell->linkBlock) : bIsMakeDollPossibleCell(cell);
    };
    return IsMakeDoll() ? Reserve(dMakeDoll, suits) : nullptr;
}

Handle<FrizoBlockBase> FrizoGameManager::CreateRandomPea() {
    return IsMakePea() ? Reserve(dMakePea, Anywhere) : nullptr;
}

Handle<FrizoBlockBase> FrizoGameManager::CreateRandomBallon() {
    return IsMakeBallon() ? Reserve(dMakeBallon, Anywhere) : nullptr;
}

Handle<FrizoCell> FrizoGameManager::CheckNextRealCell(Handle<FrizoCell> bCell) const {
    // A warp entrance continues at its linked cell, so a path may jump to another column;
    // elsewhere it goes one row down.
    if (bCell->cellInfo.type == eCellType_WARPIN) {
        const Point exit = bCell->cellInfo.FrizoLinkCell.pLinkCoord;
        return CellAt(exit.x, exit.y);
    }
    return bCell->GetNearCell(0, 1);
}

bool FrizoGameManager::bIsMakeDollPossibleCell(Handle<FrizoCell> bCell) const {
    return FallsToAnExit(*this, bCell, OpenBlockIn);
}

bool FrizoGameManager::bIsMakeDollPossibleCell(Handle<FrizoBlockBase> bBlock) const {
    return IsPlain(OpenBlockIn(bBlock->cLink)) && FallsToAnExit(*this, bBlock->cLink, BlockIn);
}

Handle<FrizoCell> FrizoGameManager::GetDropRealCell(Handle<FrizoCell> bCell) const {
    const int row = IsReal(bCell) ? SourceRow(*bCell, true) : 0;
    // An unreal cell gets row 0 and so returns itself, as does a cell whose content would come
    // from above row 2.
    return row >= 2 ? CellAt(bCell->pCoord.x, row) : bCell;
}

bool FrizoGameManager::DropCellMakeOn(Handle<FrizoCell> bCell) const {
    const int row = SourceRow(*bCell, false);
    const Handle<FrizoCell> source = CellAt(bCell->pCoord.x, row);
    // A source row below 2 is accepted without a look at the source, so the cell fetched for it is
    // not used then.
    return row < 2 || !BlockIn(source) || IsPlain(OpenBlockIn(source));
}

}  // namespace frizo
