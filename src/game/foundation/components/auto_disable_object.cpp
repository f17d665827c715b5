/*
 * Progress measures the node's life by one of four rules, and Update acts on it: past
 * `effectValue` the end effect grows, and at 1 Disable switches the node off or destroys it. Awake
 * records the original looks, and the effect is computed from those, so a node that is used again
 * starts unchanged. The screen and ground rules jump from 0 to 1 and so show no gradual effect.
 */
#include "game/foundation/components/auto_disable_object.h"

#include "engine/draw/drawable.h"
#include "engine/draw/screen.h"
#include "engine/input/raycast.h"
#include "engine/motion/animator.h"

namespace frizo {
namespace {

constexpr float kAnimationEnd = 0.99f;

}  // namespace

COMPONENT(AutoDisableObject) {
    FIELDS(type, disableTime, targetAnimator, padding, groundTagName, destroy, effectValue, enableScale,
           targetTransform, enableAlpha, targetSpriteRenderer, alpha);
    // In a template `scale` is the node's.
    schema.Field<&AutoDisableObject::scale>("endScale");
    HANDLERS(Disable);
}

void AutoDisableObject::Awake() {
    if (enableScale) {
        originalTargetScale = targetTransform->scale;
    }
    if (enableAlpha) {
        originalTargetColor = targetSpriteRenderer->color;
    }
    originalScale = GetNode().scale;
    originalRotation = GetNode().rotation;
}

void AutoDisableObject::OnEnable() {
    activeTime = 0;
    ShowEndEffect(0);
}

void AutoDisableObject::OnDisable() {
    // With `destroy` set, switching the node off by any route destroys it, not just a call to
    // Disable.
    if (destroy) {
        GetNode().Destroy();
    }
}

void AutoDisableObject::Update() {
    activeTime += Time::Delta();
    const float progress = Progress();
    if (progress >= 1) {
        Disable();
    } else if (progress > effectValue) {
        // The rest of the life is stretched to 0 to 1: with `effectValue` 0.5, a progress of 0.75
        // gives 0.5. An `effectValue` of 1 never gets here, so the divisor is not zero.
        ShowEndEffect(Clamp01((progress - effectValue) / (1 - effectValue)));
    }
}

void AutoDisableObject::Disable() {
    // The looks are put back before the node goes off, so that its next use does not begin scaled
    // or faded.
    ShowEndEffect(0);
    GetNode().scale = originalScale;
    GetNode().rotation = originalRotation;
    if (destroy) {
        GetNode().Destroy();
    } else {
        GetNode().SetActive(false);
    }
}

float AutoDisableObject::Progress() const {
    switch (type) {
        case TIME:
            // The tolerance accepts a frame that ends a hair short of the time. A `disableTime` of
            // 0 ends at once, without the division.
            return activeTime + Time::kTolerance >= disableTime ? 1 : static_cast<float>(activeTime / disableTime);
        case ANI:
            return AnimationProgress();
        case SCREEN:
            return IsOnScreen() ? 0 : 1;
        case GROUND:
            return Raycast(GetNode().WorldPosition(), groundTagName) ? 1 : 0;
    }
    return 0;
}

float AutoDisableObject::AnimationProgress() const {
    // An idle or looping animator has no end to wait for, so the node stays until a state that
    // plays once takes over.
    if (targetAnimator->IsInState(Animator::kIdleState) || targetAnimator->IsLooping()) {
        return 0;
    }
    const float time = targetAnimator->NormalisedTime();
    return time >= kAnimationEnd ? 1 : time;
}

bool AutoDisableObject::IsOnScreen() const {
    const Rect area{Vec2::Both(-padding), Screen::PixelSize()};
    return area.Contains(Screen::WorldToPixel(GetNode().WorldPosition()));
}

void AutoDisableObject::ShowEndEffect(float share) const {
    if (enableScale) {
        targetTransform->scale = Lerp(originalTargetScale, scale, share);
    }
    if (enableAlpha) {
        targetSpriteRenderer->color = originalTargetColor.WithAlpha(Lerp(originalTargetColor.a, alpha, share));
    }
}

}  // namespace frizo
