#pragma once

#include <string>

#include "engine/input/pointer_listener.h"
#include "game/foundation/prelude.h"

namespace engine {
class Animator;
}

namespace frizo {

// Starts a state of the animator on its node whenever it is enabled. In a template it comes after that animator.
class AutoStartAnimation : public Component {
  public:
    static void Describe(Schema<AutoStartAnimation>& schema);

    void OnEnable() override;

  private:
    std::string stateName;
    int layer = 0;
    bool randomStartTime = false;
};

// Lets the clips of its node play sounds.
class AnimationFunc : public Component {
  public:
    static void Describe(Schema<AnimationFunc>& schema);

    void PlayFX(const std::string& name);
};

// Answers a press and a release with a state of an animator each.
class UIButtonScaleWithAnimator : public Component, public PointerListener {
  public:
    static void Describe(Schema<UIButtonScaleWithAnimator>& schema);

    void OnHover(bool isOver);
    void OnSelect(bool isSelected);

    void Start() override;
    void OnEnable() override;
    void OnPress(bool isPressed) override;
    bool TakesClicks() const override { return false; }

  private:
    void Show(bool pressed);

    Handle<Animator> ani;
    std::string strPressAnimName;
    std::string strReleaseAnimName;
    bool mStarted = false;
};

// Ties the skeleton on its node to one state of the animator there: entering the state starts an animation, and
// leaving it calls a handler on the node and all above it.
class SkeletonAnimState : public Component {
  public:
    static void Describe(Schema<SkeletonAnimState>& schema);

    void LateUpdate() override;
    void OnDisable() override { inState = false; }

  private:
    void OnStateEnter() const;
    void OnStateExit() const;

    std::string stateName;
    std::string animationName;
    std::string functionName;
    float speed = 1;
    bool inState = false;
};

class FrizoDailyCurtainAnimState : public SkeletonAnimState {};
class FrizoDailyZublyAnimState : public SkeletonAnimState {};

}  // namespace frizo
