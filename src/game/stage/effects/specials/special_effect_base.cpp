/*
 * Carries what the special effects share: their start and end, the gathering of a combination, and
 * the link to the hit pattern. Switching the node on and off is what counts an effect as running,
 * through OnEnable and OnDisable. For a combination, CheckCombineCell must come first, since it
 * fills lEffect and lCombine; PopPartnerBubbles and Gather then read them. StartPattern sets
 * Effect, which CheckRemoveBlock polls until the pattern has ended.
 */
#include "game/stage/effects/specials/special_effect_base.h"

#include <algorithm>

#include "game/stage/effects/specials/special_effect_default.h"
#include "game/stage/effects/stage_tools.h"
#include "game/stage/effects/strike.h"

namespace frizo {
namespace {

constexpr float kGatherDip = -30;
constexpr float kGatherTime = 0.3f;

Handle<FrizoBlockBase> BlockOf(const FrizoSpecialEffetInfo& special) {
    return special.bCell ? special.bCell->linkBlock : nullptr;
}

}  // namespace

void FrizoBlockSpecialEffectBase::Init(Handle<FrizoCell> benchmark_cell) {
    benchmarkCell = benchmark_cell;
    // A pattern left from an earlier use could otherwise end this run before it has begun.
    Effect = nullptr;
    GetNode().SetActive(true);
}

void FrizoBlockSpecialEffectBase::Init(Handle<FrizoCell> benchmark_cell, const FrizoBlockInfo& match_block_info) {
    // Set first, because the other Init is virtual and an override may start its routine there.
    matchBlockInfo = match_block_info;
    Init(benchmark_cell);
}

void FrizoBlockSpecialEffectBase::OnEnable() {
    running.Set(true);
    runningNoCandy.Set(!IsCandy());
    // The first effect of a chain clears the record of checked cells; those that start while it
    // runs go on with the same one.
    if (!Game().bIsSpecial) {
        Stage().dCheckCell.clear();
    }
    Game().bIsSpecial = true;
}

void FrizoBlockSpecialEffectBase::OnDisable() {
    // The effect leaves the counts before they are read. When two overlap, the first to end still
    // finds one running and leaves bIsSpecial set; the second finds none and clears it.
    running.Set(false);
    runningNoCandy.Set(false);
    Stage().dCheckCellSpecialFrizo.at(nCheckType).clear();
    if (nTotalCount() == 0) {
        Game().bIsSpecial = false;
        Game().CheckEncourage();
    }
    Game().CheckWhenMissionClear();
}

void FrizoBlockSpecialEffectBase::CheckRemoveBlock() {
    if (Effect && Effect->CheckEndEffect()) {
        GetNode().SetActive(false);
    }
}

void FrizoBlockSpecialEffectBase::StartPattern(std::string_view name, Vec2 position) {
    Effect = SpawnEffect<FrizoBlockSpecialEffectDefault>(name, position);
    if (Effect) {
        Effect->Init(benchmarkCell);
    } else {
        // Without a pattern, CheckRemoveBlock would never see an end and the driver would count as
        // running for ever.
        GetNode().SetActive(false);
    }
}

bool FrizoBlockSpecialEffectBase::RemoveObject(Handle<FrizoCell> cell_, int nWallDemageType) {
    return Strike{.checkSlot = nCheckType, .wallKind = nWallDemageType}.On(cell_);
}

void FrizoBlockSpecialEffectBase::CheckCombineCell() {
    lEffect = Stage().GetNearSpecialCellEffectInfo(benchmarkCell);
    lCombine = Stage().GetCombineInfo(lEffect);
    for (const FrizoSpecialEffetInfo& special : lEffect) {
        if (const Handle<FrizoBlockBase> block = BlockOf(special)) {
            // Marked before the move starts, so that HasGathered cannot take the block for one
            // that has arrived.
            block->eSpecialEffectState = eFrizoSpecialEffetState_Moving;
            block->MoveCombineSpecailCombineBlock(kGatherDip, kGatherTime, benchmarkCell->Position());
        }
    }
}

void FrizoBlockSpecialEffectBase::PopPartnerBubbles() {
    for (const FrizoSpecialEffetInfo& partner : lCombine) {
        if (BlockOf(partner) && partner.bCell->cellInfo.subType == eSubCellType_BUBBLE) {
            partner.bCell->BreakFront(true);
        }
    }
}

// Only a block that is still there, and still on its way, is waited for.
bool FrizoBlockSpecialEffectBase::HasGathered() const {
    return std::ranges::none_of(lEffect, [](const FrizoSpecialEffetInfo& special) {
        const Handle<FrizoBlockBase> block = BlockOf(special);
        return block && block->eSpecialEffectState == eFrizoSpecialEffetState_Moving;
    });
}

Routine FrizoBlockSpecialEffectBase::Gather() {
    // With an empty lEffect this passes at once.
    co_await Until([this] { return HasGathered(); });
    for (const FrizoSpecialEffetInfo& special : lEffect) {
        special.bCell->DisableDrop();
        const Handle<FrizoBlockBase> block = BlockOf(special);
        // Destroys just the blocks that finished the flight; one in another state is left alone.
        if (block && block->eSpecialEffectState == eFrizoSpecialEffetState_MoveEnd) {
            block->Destroy();
        }
    }
}

}  // namespace frizo
