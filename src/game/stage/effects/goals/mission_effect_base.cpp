/*
 * Flies an icon along a random curve while scaling it and spreading its shadow. Init activates the
 * node and starts Fly, which calls the MoveEnd hook on arrival and keeps the node active until its
 * particles have died.
 */
#include "game/stage/effects/goals/mission_effect_base.h"

#include "engine/motion/path.h"
#include "game/foundation/util.h"

namespace frizo {
namespace {

constexpr float kPull = 2000;  // Layout units.
constexpr float kGrownAt = 0.7f;
constexpr float kShrinksAt = 0.9f;
constexpr float kEndScale = 0.5f;
constexpr Vec2 kShadowAtRest{0, -5};
constexpr Vec2 kShadowOffset{5, -5};
constexpr Vec2 kShadowPerScale{15, -15};

Vec2 DrawPull(Vec2 most) {
    const float across = Util::RandomMinMax(most.x, 0.0f);
    const float up = Util::RandomMinMax(most.y / 2, most.y);
    return Vec2(across, up) / kLayoutUnitsPerWorldUnit;
}

}  // namespace

COMPONENT(FrizoMissionEffectBase) {
    FIELDS(srShadow, particleEffect, fMaxScaleRatio, fMoveTime);
}

void FrizoMissionEffectBase::Init(Vec2 vStartPos, Vec2 vEndPos, Vec2 vScale) {
    GetNode().SetActive(true);
    StartRoutine(Fly(vStartPos, vEndPos, vScale));
}

// Grows until t = 0.7, holds until 0.9, then shrinks to 0.5. With a maximum of 1.5, t = 0.35 gives
// 1.25 and t = 0.95 gives 1.
float FrizoMissionEffectBase::ScaleRatioAt(float t) const {
    if (t <= kShrinksAt) {
        return Lerp(1, fMaxScaleRatio, Clamp01(t / kGrownAt));
    }
    return Lerp(fMaxScaleRatio, kEndScale, (t - kShrinksAt) / (1 - kShrinksAt));
}

Routine FrizoMissionEffectBase::Fly(Vec2 vStartPos, Vec2 vEndPos, Vec2 vScale) {
    // The curve leaves the start parallel to the line from vPoint1 to the end, so pushing that
    // point one way bends the path the other way.
    const Vec2 pull(vStartPos.x < 0 ? kPull : -kPull, vStartPos.y > vEndPos.y ? -kPull : kPull);
    const Vec2 vPoint1 = vStartPos + DrawPull(pull);
    const Vec2 vPoint2 = vEndPos + DrawPull(pull);
    for (float t = 0; t < 1; t += Time::Delta() / fMoveTime) {
        // The mean of t squared and t cubed gives a slow start: t = 0.5 becomes 0.1875.
        GetNode().SetWorldPosition(CatmullRom(vPoint1, vStartPos, vEndPos, vPoint2, (t * t + t * t * t) / 2));
        GetNode().scale = vScale * ScaleRatioAt(t);
        srShadow->GetNode().position = kShadowOffset + kShadowPerScale * ScaleRatioAt(t);
        co_await NextFrame();
    }
    GetNode().SetWorldPosition(vEndPos);
    // Scaling to nothing hides the icon while the node stays active for its particles.
    GetNode().scale = {};
    srShadow->GetNode().position = kShadowAtRest;
    MoveEnd();
    co_await While([this] { return particleEffect && particleEffect->IsAlive(); });
    GetNode().SetActive(false);
}

}  // namespace frizo
