#pragma once

#include <string>

#include "game/foundation/prelude.h"

namespace engine {
class Animator;
class Drawable;
}  // namespace engine

namespace frizo {

// Switches its node off, which frees it for its pool, after a time, after its animation, when it has left the screen
// or when it meets the ground. Towards the end it can scale and fade a target.
class AutoDisableObject : public Component {
  public:
    NESTED_ENUM(Type, TIME, ANI, SCREEN, GROUND);

    static void Describe(Schema<AutoDisableObject>& schema);

    Type type = TIME;
    float disableTime = 1;

    void Disable();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    // From 0 to 1 at the end of its life.
    float Progress() const;
    float AnimationProgress() const;
    bool IsOnScreen() const;
    // From 0 for the targets as they were to 1 for their end state.
    void ShowEndEffect(float share) const;

    Handle<Animator> targetAnimator;
    float padding = 100;
    std::string groundTagName = "Ground";  // A group of colliders.
    bool destroy = false;
    float effectValue = 0.5f;  // The share of its life after which the end effect begins.
    bool enableScale = false;
    Handle<Node> targetTransform;
    Vec2 scale{1, 1};
    bool enableAlpha = false;
    Handle<Drawable> targetSpriteRenderer;
    float alpha = 1;

    Vec2 originalTargetScale;
    Color originalTargetColor;
    Vec2 originalScale{1, 1};
    float originalRotation = 0;
    double activeTime = 0;
};

}  // namespace frizo
