/*
 * Checks that a board at rest has left nothing half done, and throws at the first fault it finds.
 * The blocks are checked from both sides: from each cell to the block it holds, then from each
 * shown block back to its cell. After that the counters of running effects must all be zero.
 * Nothing on the board is changed, but the check means something only once play has settled, since
 * a running effect counts as a fault.
 */
#include "drive/board_audit.h"

#include "game/stage/effects/changes/block_effect_base.h"
#include "game/stage/effects/changes/booster_make_effect.h"
#include "game/stage/effects/changes/create_block_effect.h"
#include "game/stage/effects/changes/match_effect.h"
#include "game/stage/effects/goals/mission_effect_base.h"
#include "game/stage/effects/goals/mission_get_effect.h"
#include "game/stage/effects/goals/soda_effect.h"
#include "game/stage/effects/specials/special_effect_base.h"
#include "game/stage/gameflow/board_queries.h"

namespace frizo::drive {
namespace {

// In layout units.
constexpr float kMostOffCentre = 1;

// Names the block by its type and by the cell it links to itself, or "none" without a link, which
// may differ from the cell where the fault was found.
[[noreturn]] void Reject(const FrizoBlockBase& block, std::string_view fault) {
    throw std::runtime_error(fmt::format("at rest, the {} of cell {} {}", EnumName(block.blockInfo.type),
                                         block.cLink ? block.cLink->pCoord.ToString() : "none", fault));
}

void AuditBlocks() {
    for (const Handle<FrizoCell> cell : flow::AllCells()) {
        const Handle<FrizoBlockBase> block = cell->linkBlock;
        if (!block) {
            continue;
        }
        // A block links to one cell only, so if two cells hold it, at least one of them fails
        // here. A block without a link fails too.
        if (block->cLink != cell) {
            Reject(*block, "is also held by " + cell->pCoord.ToString());
        }
        if (!block->GetNode().IsActive()) {
            Reject(*block, "is back in the pool");
        }
        if ((block->GetNode().position - cell->Position()).Length() > kMostOffCentre) {
            Reject(*block, "lies somewhere else");
        }
    }
    // The walk over the cells cannot meet a block that none of them holds, so the shown nodes are
    // searched as well. Inactive ones are passed over.
    for (const Handle<Node> child : Stage().trBlockRoot->Children()) {
        const Handle<FrizoBlockBase> block = child->GetComponent<FrizoBlockBase>();
        if (block && child->IsActive() && (!block->cLink || block->cLink->linkBlock != block)) {
            Reject(*block, "is shown, but no cell holds it");
        }
    }
}

void AuditCounters() {
    const std::pair<std::string_view, int> counters[] = {
        {"special effects", FrizoBlockSpecialEffectBase::nTotalCount()},
        {"block effects", FrizoBlockEffectBase::nTotalCount()},
        {"merging groups", FrizoBlockMatchEffect::bMoving()},
        {"new blocks", FrizoCreateBlockEffect::nTotalCount()},
        {"boosters", FrizoBlockBoosterMakeEffect::nTotalCount()},
        {"goal effects", FrizoMissionEffectBase::nTotalCount()},
        {"goal flights", FrizoMissionGetEffect::nTotalCount()},
        {"soda effects", FrizoSodaEffect::nTotalCount()},
    };
    for (const auto& [name, count] : counters) {
        // Compared with zero and not merely for being above it, so a count that fell to -1 is
        // reported too.
        if (count != 0) {
            throw std::runtime_error(fmt::format("at rest, the count of {} is {}", name, count));
        }
    }
}

}  // namespace

void AuditRestingBoard() {
    AuditBlocks();
    AuditCounters();
}

}  // namespace frizo::drive
