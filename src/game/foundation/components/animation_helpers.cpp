/*
 * These components drive an animator or react to it. The button plays its press or release state
 * as the pointer changes, and the skeleton component polls the animator after each frame's
 * updates, acting only when its state is entered or left.
 */
#include "game/foundation/components/animation_helpers.h"

#include "engine/motion/animator.h"
#include "engine/motion/skeleton.h"
#include "game/foundation/sound/sound_manager.h"

namespace frizo {
namespace {

constexpr int kStartTimes = 100;

}  // namespace

COMPONENT(AutoStartAnimation) {
    FIELDS(stateName, layer, randomStartTime);
}

void AutoStartAnimation::OnEnable() {
    // The cast comes before the division, which would otherwise be done in whole numbers and lose
    // the fraction: a draw of 37 gives 0.37.
    const float time = randomStartTime ? static_cast<float>(Random::Range(0, kStartTimes)) / kStartTimes : 0;
    GetNode().GetComponent<Animator>()->Play(stateName, layer, time);
}

COMPONENT(AnimationFunc) {
    HANDLERS(PlayFX);
}

void AnimationFunc::PlayFX(const std::string& name) {
    if (FrizoSoundManager::instance) {
        FrizoSoundManager::instance->PlayFx(name);
    }
}

COMPONENT(UIButtonScaleWithAnimator) {
    FIELDS(ani, strPressAnimName, strReleaseAnimName);
}

void UIButtonScaleWithAnimator::Start() {
    // Show calls this too, since a press may arrive before the engine has started the component.
    // An animator that was authored or already found is kept.
    mStarted = true;
    if (!ani) {
        ani = GetNode().GetComponent<Animator>();
    }
}

// A finger highlights nothing that it is not pressing.
void UIButtonScaleWithAnimator::OnEnable() {
    // The first enabling comes before Start, so it plays nothing; later ones return the button to
    // its release state.
    if (mStarted) {
        OnHover(false);
    }
}

void UIButtonScaleWithAnimator::OnHover(bool isOver) {
    LogDebug("OnHover = {}", isOver ? "True" : "False");
    Show(isOver);
}

void UIButtonScaleWithAnimator::OnPress(bool isPressed) {
    LogDebug("OnPress = {}", isPressed ? "True" : "False");
    Show(isPressed);
}

void UIButtonScaleWithAnimator::OnSelect(bool isSelected) {
    if (IsEnabled() && !isSelected) {
        OnHover(false);
    }
}

void UIButtonScaleWithAnimator::Show(bool pressed) {
    if (IsEnabled()) {
        Start();
        ani->Play(pressed ? strPressAnimName : strReleaseAnimName);
    }
}

void SkeletonAnimState::Describe(Schema<SkeletonAnimState>& schema) {
    FIELDS(stateName, animationName, functionName, speed);
}

REGISTER_COMPONENT(FrizoDailyCurtainAnimState);
REGISTER_COMPONENT(FrizoDailyZublyAnimState);

void SkeletonAnimState::LateUpdate() {
    // `inState` remembers the last frame's answer, so equal values mean that nothing changed.
    // OnDisable resets it without running the exit, and a node enabled again within the state
    // therefore enters it anew.
    if (GetNode().GetComponent<Animator>()->IsInState(stateName) == inState) {
        return;
    }
    inState = !inState;
    if (inState) {
        OnStateEnter();
    } else {
        OnStateExit();
    }
}

void SkeletonAnimState::OnStateEnter() const {
    Skeleton& anim = *GetNode().GetComponent<Skeleton>();
    if (animationName.empty()) {
        anim.ClearTrack(0);
    } else {
        anim.SetAnimation(0, animationName, false).timeScale = speed;
    }
}

void SkeletonAnimState::OnStateExit() const {
    if (functionName.empty()) {
        return;
    }
    // The walk goes on to the root even after a node has answered, so a handler of this name on
    // several levels runs on each of them.
    for (Handle<Node> receiver = GetNode(); receiver; receiver = receiver->Parent()) {
        receiver->CallHandler(functionName);
    }
}

}  // namespace frizo
