/*
 * Moves a node along a random Catmull-Rom curve and puts the new block in the target cell on
 * landing. Init shows the sprite and trail and starts the Fly routine, which owns the rest of the
 * effect's life.
 */
#include "game/stage/effects/changes/create_block_effect.h"

#include "engine/motion/path.h"
#include "game/foundation/util.h"
#include "game/stage/effects/stage_tools.h"

namespace frizo {
namespace {

constexpr float kFlightTime = 0.8f;

// Where the curve seems to come from or go to, from one of its ends, in world units.
Vec2 DrawPull(float side, float rise) {
    const float across = Util::RandomMinMax(750.0f, 1500.0f);
    const float up = Util::RandomMinMax(250.0f, 500.0f);
    return Vec2(side * across, rise * up) / kLayoutUnitsPerWorldUnit;
}

}  // namespace

COMPONENT(FrizoCreateBlockEffect) {
    FIELDS(srSprite, particleEffect);
}

void FrizoCreateBlockEffect::Init(Handle<FrizoCell> targetCell, const FrizoBlockInfo& blockInfo, Vec2 vStartPos,
                                  Vec2 vEndPos) {
    GetNode().SetActive(true);
    srSprite->SetEnabled(true);
    particleEffect->Play();
    GetNode().GetComponent<Animator>()->Play("CreateBlock");
    StartRoutine(Fly(targetCell, blockInfo, vStartPos, vEndPos));
}

// The block record is taken by value because the routine outlives the reference passed to Init.
Routine FrizoCreateBlockEffect::Fly(Handle<FrizoCell> targetCell, FrizoBlockInfo blockInfo, Vec2 vStartPos,
                                    Vec2 vEndPos) {
    const float side = Util::GetPercent() < 50 ? 1 : -1;
    const Vec2 vPoint1 = vStartPos + DrawPull(side, -1);
    const Vec2 vPoint2 = vEndPos + DrawPull(side, 1);
    for (float t = 0; t < 1; t += Time::Delta() / kFlightTime) {
        // Squaring t makes the flight start slowly and speed up: halfway through the time, only a
        // quarter of the curve parameter is covered.
        GetNode().SetWorldPosition(CatmullRom(vPoint1, vStartPos, vEndPos, vPoint2, t * t));
        co_await NextFrame();
    }
    GetNode().SetWorldPosition(vEndPos);
    // The cell may have changed during the flight, so the block is replaced only if a plain colour
    // block is there now.
    if (IsPlainColourBlock(targetCell->linkBlock)) {
        ReplaceBlock(*targetCell, blockInfo);
    }
    srSprite->SetEnabled(false);
    co_await While([this] { return particleEffect->IsAlive(); });
    GetNode().SetActive(false);
}

}  // namespace frizo
