/*
 * Tosses a block's sprite with simple velocity and gravity, then deactivates the node after 0.8
 * seconds.
 */
#include "game/stage/effects/changes/match_block_remove_effect.h"

#include "game/foundation/util.h"

namespace frizo {
namespace {

constexpr float kMoveSpeed = 500;
constexpr float kGravity = 2500;
constexpr float kLifetime = 0.8f;
constexpr float kMostSideways = 0.5f;
constexpr int kSidewaysSteps = 5;

}  // namespace

COMPONENT(FrizoMatchBlockRemoveEffect) {
    FIELDS(uiBase);
}

void FrizoMatchBlockRemoveEffect::Init(const FrizoBlockInfo& block_info) {
    uiBase->SetSprite(EnumName(block_info.type));
    uiBase->color = {};
    // A draw of 3 gives 0.5 * 3 / 5 = 0.3. Normalising below keeps the launch speed at 500 for
    // every angle.
    const float sideways = kMostSideways * Util::RandomMinMax(-kSidewaysSteps, kSidewaysSteps) / kSidewaysSteps;
    vMoveVelocity = Vec2(sideways, 1).Normalized() * kMoveSpeed;
    fMoveTime = 0;
    GetNode().scale = {1, 1};
    GetNode().SetActive(true);
}

void FrizoMatchBlockRemoveEffect::Update() {
    GetNode().position += vMoveVelocity * Time::Delta();
    vMoveVelocity.y -= kGravity * Time::Delta();
    fMoveTime += Time::Delta();
    const float left = 1 - fMoveTime / kLifetime;
    // Doubling keeps the sprite opaque for the first 0.4 seconds; it then fades to nothing by 0.8.
    uiBase->SetAlpha(Clamp01(left * 2));
    if (left <= 0) {
        GetNode().SetActive(false);
    }
}

}  // namespace frizo
