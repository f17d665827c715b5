/*
 * Resolves the group listed in the tapped cell's `lMatchCell`. Init picks a special by group size:
 * without one, the blocks are removed at once and the effect ends. Otherwise FlyIn sends the
 * blocks to the tapped cell, Update waits until none is moving, and MakeSpecial clears the group
 * and places the special.
 */
#include "game/stage/effects/changes/match_effect.h"

#include <algorithm>

#include "game/stage/effects/stage_tools.h"
#include "game/stage/effects/strike.h"
#include "game/stage/ingame_ui/game_ui_manager.h"

namespace frizo {
namespace {

constexpr int kRocketGroup = 5;
constexpr int kBombGroup = 7;
constexpr int kMirrorBallGroup = 9;
constexpr int kSoundMerge = 66;
constexpr float kFlightDip = -30;
constexpr float kFlightTime = 0.3f;

// The largest threshold is tested first: 4 blocks give nothing, 6 a rocket, 8 a bomb and 9 or more
// a mirror ball.
eSpecial SpecialFor(int groupSize) {
    if (groupSize >= kMirrorBallGroup) {
        return eSpecial_MIRRORBALL;
    }
    if (groupSize >= kBombGroup) {
        return eSpecial_BOMB;
    }
    return groupSize >= kRocketGroup ? DrawRocket() : eSpecial_NONE;
}

bool IsFlying(Handle<FrizoCell> cell) {
    const Handle<FrizoBlockBase> block = cell->linkBlock;
    // A block behind a front wall does not count as flying, so it cannot hold up the special.
    return block && !block->bIsFrontWall && block->eSpecialEffectState == eFrizoSpecialEffetState_Moving;
}

}  // namespace

REGISTER_COMPONENT(FrizoBlockMatchEffect);

void FrizoBlockMatchEffect::Init(Handle<FrizoCell> benchmark_cell) {
    FrizoBlockEffectBase::Init();
    cBenchmark = benchmark_cell;
    eSpecialType = SpecialFor(static_cast<int>(cBenchmark->lMatchCell.size()));
    if (eSpecialType != eSpecial_NONE) {
        FlyIn();
        return;
    }
    PlayEffectSound(kSoundBlockPops);
    cBenchmark->RemoveMatchBlocks(false);
    GetNode().SetActive(false);
}

void FrizoBlockMatchEffect::FlyIn() {
    cBenchmark->bIsWillMakeSpecial = true;
    moving.Set(true);
    PlayEffectSound(kSoundMerge);
    FrizoGameUIManager::I()->SetZublyAni(eInGameZublyState_Combo01);
    // The colour is taken now, before the group is removed.
    newBlockInfo = FrizoBlockInfo(cBenchmark->BlockType());
    newBlockInfo.special = eSpecialType;

    Stage().dCheckCell.clear();
    for (const Handle<FrizoCell> cell : cBenchmark->lMatchCell) {
        if (const Handle<FrizoBlockBase> block = cell->linkBlock) {
            // FrizoBlockMatch::Remove turns down a protected cell, so protection is lifted before
            // the group is cleared.
            cell->SetProtection(false);
            cell->DisableDrop();
            block->eSpecialEffectState = eFrizoSpecialEffetState_Moving;
            block->MoveCombineSpecailBlock(kFlightDip, kFlightTime, cBenchmark->Position());
        }
    }
}

void FrizoBlockMatchEffect::Update() {
    if (std::ranges::none_of(cBenchmark->lMatchCell, IsFlying)) {
        MakeSpecial();
    }
}

void FrizoBlockMatchEffect::MakeSpecial() {
    moving.Set(false);
    FlashNewSpecial(cBenchmark->Position());
    // The group goes first and the special is placed after it, so that the removal does not take
    // the new block too.
    cBenchmark->RemoveMatchBlocks(true);
    ReplaceBlock(*cBenchmark, newBlockInfo);
    cBenchmark->bIsWillMakeSpecial = false;
    GetNode().SetActive(false);
}

void FrizoBlockMatchEffect::OnDisable() {
    // Also lowered here, so that an effect disabled in mid-flight does not leave bMoving true.
    moving.Set(false);
    FrizoBlockEffectBase::OnDisable();
}

}  // namespace frizo
