// Groups of one colour: what a tap removes, the hints, and whether the board has a move or is still.
#include "game/stage/gameflow/board_queries.h"
#include "game/stage/gameflow/game_manager.h"
#include "game/stage/gameflow/rules/colour_group.h"

namespace frizo {

using namespace flow;

namespace {

// A falling block may be tapped along with its neighbours once it is nearly there.
bool IsWithinReach(const FrizoBlockBase& block) {
    // A block that is being created or dropped decides through CheckMatching whether it is close
    // enough. The shuffle and the two move states rule a block out however near it is.
    switch (block.state) {
        case eBlockState_CREATE:
        case eBlockState_DROP:
            return block.CheckMatching();
        case eBlockState_SHUFFLE:
        case eBlockState_MOVESPECIAL:
        case eBlockState_MOVECOMBINE:
            return false;
        default:
            return true;
    }
}

// A coloured block with a special does not count, because ColourGroup stays empty when it starts
// from one.
bool HasGroup() {
    return AnyCell([](Handle<FrizoCell> cell) { return IsColour(BlockIn(cell)) && ColourGroup(cell).Size() > 0; });
}

bool HasFreeSpecial() {
    return AnyCell([](Handle<FrizoCell> cell) { return HasSpecial(FreeBlockIn(cell)); });
}

// The counts carry over from cell to cell, so red, blue, red is settled at the third. IsPlain must
// be asked before the type is used as an index, which keeps empty cells and other blocks away from
// the array.
bool HasTwoOfAColour() {
    std::array<int, eBlockType_PURPLE + 1> counts{};
    return AnyCell([&counts](Handle<FrizoCell> cell) {
        const FrizoBlockBase* const block = FreeBlockIn(cell);
        return IsPlain(block) && ++counts[block->blockInfo.type] > 1;
    });
}

// The colours of the two neighbours may differ. What matters is that there are two adjoining
// places where a shuffle could put a matching pair.
bool HasTouchingColours() {
    const auto isPlain = [](Handle<FrizoCell> cell) { return IsPlain(FreeBlockIn(cell)); };
    return AnyCell([&](Handle<FrizoCell> cell) {
        return isPlain(cell) && std::ranges::any_of(NeighboursSidewaysFirst(*cell), isPlain);
    });
}

bool IsRefilling() {
    return AnyCell([](Handle<FrizoCell> cell) { return AwaitsRefill(*cell); });
}

}  // namespace

int FrizoGameStageManager::CheckFrizoAll(Handle<FrizoCell> start) {
    // CheckFrizoRecursive takes a cell with match values for one already visited, so what the
    // previous search left behind has to go first.
    for (const Handle<FrizoCell> cell : AllCells()) {
        cell->InitMatchValue();
    }
    const int size = CheckFrizoRecursive(start, start);
    // Set only after the search, which refuses a cell that is already marked; marked earlier, the
    // start cell would yield 0.
    start->matchType = eMatchType_FRIZO;
    if (FrizoGameManager::I()->IsPreMissionClear(start->lMatchCell)) {
        FrizoGameManager::I()->SetState(eState_CHECK);
    }
    return size;
}

int FrizoGameStageManager::CheckFrizoRecursive(Handle<FrizoCell> start, Handle<FrizoCell> check) {
    if (!IsPlain(FreeBlockIn(check)) || check->matchType != eMatchType_NONE || check->matchBenchmarkCell ||
        !check->ChecMatchFrizo(start)) {
        return 0;
    }
    // Comes before the recursion, because each neighbour looks back at this cell and must find it
    // taken.
    check->SetBenchmarkCell(start);
    start->lMatchCell.push_back(check);
    int size = 1;
    for (const Handle<FrizoCell> neighbour : NeighboursSidewaysFirst(*check)) {
        // The state is checked for neighbours only, not for the start cell. A lone block returns 1
        // here, while ColourGroup::Size() gives 0 for it.
        if (const FrizoBlockBase* const block = BlockIn(neighbour); block && IsWithinReach(*block)) {
            size += CheckFrizoRecursive(start, neighbour);
        }
    }
    return size;
}

int FrizoGameStageManager::CheckMatchingStateBlockRecursive(Handle<FrizoCell> cell) const {
    return ColourGroup(cell).Size();
}

// True means that the cell belongs to no group of two or more.
bool FrizoGameStageManager::CheckFrizoByShuffle(Handle<FrizoCell> cell) const {
    return CheckMatchingStateBlockRecursive(cell) == 0;
}

void FrizoGameStageManager::CheckMatchingStateBlock(Handle<FrizoCell> cell) {
    if (FrizoBlockBase* const block = BlockIn(cell)) {
        // Written even when the group is too small, so a hint from a larger group goes back to
        // eMathingState_NONE.
        block->blockInfo.eMathing = ColourGroup(cell).Hint();
    }
}

void FrizoGameStageManager::CheckMatchingStateBlock() {
    for (const Handle<FrizoCell> cell : AllCells()) {
        FrizoBlockBase* const block = BlockIn(cell);
        if (!IsColour(block)) {
            continue;
        }
        CheckMatchingStateBlock(cell);
        if (HasSpecial(block)) {
            // A special lights up only while another free special stands next to it, and goes dark
            // again once that is gone.
            const int glow = block->blockInfo.special == eSpecial_BOMB ? kPartBombGlow : kPartGlow;
            block->ShowPart(glow, CheckNearSpecialCel(cell));
        }
    }
}

bool FrizoGameStageManager::CheckShuffleBlock() const {
    if (FrizoGameManager::I()->bIsTutorial || HasGroup() || IsRefilling()) {
        return false;
    }
    // With two blocks of one colour, the answer depends on whether plain blocks touch, and free
    // specials are not asked about. Without such a pair, it is yes only if no free special
    // remains.
    return HasTwoOfAColour() ? HasTouchingColours() : !HasFreeSpecial();
}

// What stands in a cage can be neither tapped nor shuffled, so it keeps no board alive.
bool FrizoGameStageManager::IsDeadBoard() const {
    // The last term asks whether a shuffle could still make a group, which takes both a pair of
    // one colour and two adjoining plain blocks.
    return !HasGroup() && !HasFreeSpecial() && !IsRefilling() && !(HasTwoOfAColour() && HasTouchingColours());
}

bool FrizoGameStageManager::IsAllObjectStop() const {
    return !AnyCell([](Handle<FrizoCell> cell) {
        if (!IsReal(cell) || cell->IsCaged()) {
            return false;
        }
        // An empty cell counts as moving while it awaits a refill; otherwise the board would seem
        // still before the new block appears.
        return cell->linkBlock ? !cell->linkBlock->IsStop() : AwaitsRefill(*cell);
    });
}

}  // namespace frizo
