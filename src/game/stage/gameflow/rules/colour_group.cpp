/*
 * Collects the cells connected to a start cell through blocks of its type, and turns the size of
 * that group into a hint.
 */
#include "game/stage/gameflow/rules/colour_group.h"

#include <bitset>

namespace frizo::flow {
namespace {

// The least size for each hint: 5 or 6 blocks give a firework, 7 or 8 a bomb, 9 or more a mirror
// ball.
constexpr int kRocketSize = 5;
constexpr int kBombSize = 7;
constexpr int kMirrorBallSize = 9;

// Specials and dropping blocks neither start a group nor join one; a start cell with such a block
// leaves the group empty.
const FrizoBlockBase* GroupableBlockIn(Handle<FrizoCell> cell) {
    const FrizoBlockBase* const block = FreeBlockIn(cell);
    return block && !HasSpecial(block) && block->state != eBlockState_DROP ? block : nullptr;
}

}  // namespace

ColourGroup::ColourGroup(Handle<FrizoCell> start) {
    const FrizoBlockBase* const first = GroupableBlockIn(start);
    if (!first) {
        return;
    }
    std::bitset<kCellCount> taken;
    const auto take = [&](FrizoCell& cell) {
        taken.set(IndexOf(cell));
        members[count++] = &cell;
    };
    take(*start);
    // The members double as the queue of the search: count grows while next catches up. The taken
    // bits admit a cell once, so kCellCount entries are enough.
    for (int next = 0; next < count; ++next) {
        for (const Handle<FrizoCell> neighbour : NeighboursSidewaysFirst(*members[next])) {
            if (Is(GroupableBlockIn(neighbour), first->blockInfo.type) && !taken[IndexOf(*neighbour)]) {
                take(*neighbour);
            }
        }
    }
}

eMathingState ColourGroup::Hint() const {
    if (count >= kMirrorBallSize) {
        return eMathingState_MIRRORBALL;
    }
    if (count >= kBombSize) {
        return eMathingState_BOMB;
    }
    return count >= kRocketSize ? eMathingState_FIREWORK : eMathingState_NONE;
}

}  // namespace frizo::flow
