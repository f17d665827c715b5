/*
 * Sends a node to a cell in a straight line, then swaps the block there for a rocket prepared at
 * launch. Arrive runs from the tween's completion and adds the flash and a sparkle at the turn
 * counter.
 */
#include "game/stage/effects/changes/last_bonus_effect.h"

#include "engine/draw/label.h"
#include "engine/motion/tween.h"
#include "game/stage/effects/stage_tools.h"
#include "game/stage/ingame_ui/game_ui_manager.h"
#include "game/stage/ingame_ui/hud/turn_info.h"

namespace frizo {
namespace {

constexpr int kSoundLaunch = 82;
constexpr float kFlightTime = 0.5f;

}  // namespace

REGISTER_COMPONENT(FrizoCreateLastFrizoEffect);

void FrizoCreateLastFrizoEffect::Init(Handle<FrizoCell> cell) {
    GetNode().scale = {1, 1};
    FrizoBlockEffectBase::Init();
    cBenchmark = cell;
    // The colour is read at launch, so the rocket keeps it even if the cell changes during the
    // flight.
    bInfo = FrizoBlockInfo(cell->BlockType());
    bInfo.special = DrawRocket();
    bInfo.bIsLast = true;
    Tween::MoveWorld(GetNode(), cell->GetNode().WorldPosition(), kFlightTime).SetEase(Ease::Linear).OnComplete([this] {
        Arrive();
    });
    PlayEffectSound(kSoundLaunch);
}

// The object ends by itself, when its trail has faded.
void FrizoCreateLastFrizoEffect::Arrive() {
    ReplaceBlock(*cBenchmark, bInfo);
    FlashNewSpecial(cBenchmark->Position());
    // The label's world position is converted to the block root's space before the particle is
    // placed.
    const Vec2 counter = FrizoGameUIManager::I()->turnInfo->turnLabel->GetNode().WorldPosition();
    SpawnParticle("Particle_BonusBooster_target", Stage().trBlockRoot->ToLocal(counter));
}

}  // namespace frizo
