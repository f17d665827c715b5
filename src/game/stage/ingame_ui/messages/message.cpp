/*
 * Runs the notices that cover a stage for a moment, each driven by an animator clip. Enable sets
 * the flag, restarts the clock and plays a clip; the events of that clip then lock or free the
 * controls and at last switch the node off. The time limit, the skip button and the back key all
 * close a message through the same virtual Enable(false), so a subclass has its own closing run in
 * each case.
 */
#include "game/stage/ingame_ui/messages/message.h"

#include "engine/draw/sprite.h"
#include "engine/motion/animator.h"
#include "engine/motion/skeleton.h"
#include "engine/ui/button.h"
#include "game/stage/gameflow/game_manager.h"

namespace frizo {
namespace {

constexpr std::string_view kClosingClip = "Message-Disable";
constexpr float kSkipSpeed = 10;

}  // namespace

COMPONENT(FrizoUIMessageBase) {
    FIELDS(fActiveTime, bIsSkip);
    HANDLERS(EnableStart, EnableEnd, DisableStart, DisableEnd, OnSkipButtonDown);
}

void FrizoUIMessageBase::Awake() {
    animator = GetNode().GetComponent<Animator>();
}

void FrizoUIMessageBase::Update() {
    FrizoEscapeKeyProcess::Update();
    // Enable(false) clears bIsEnable, so the limit closes a message once and the clock then rests.
    if (!bIsEnable || fActiveTime <= 0) {
        return;
    }
    fCurrentActiveTime += Time::Delta();
    if (fCurrentActiveTime >= fActiveTime) {
        Enable(false);
    }
}

void FrizoUIMessageBase::Enable(bool enable) {
    fCurrentActiveTime = 0;
    SetStep(0);
    bIsEnable = enable;
    if (enable) {
        GetNode().SetActive(true);
    }
}

void FrizoUIMessageBase::EnableSelectable(bool enable) {
    for (const Handle<Pressable>& control : GetNode().GetComponentsInChildren<Pressable>()) {
        control->SetEnabled(enable);
    }
    bIsEnableSelectable = enable;
}

void FrizoUIMessageBase::OnSkipButtonDown() {
    // Presses are ignored until EnableEnd has freed the controls, and again once closing has
    // begun.
    if (bIsEnable && bIsEnableSelectable && bIsSkip) {
        Enable(false);
    }
}

void FrizoUIMessageBase::SetStep(int step) {
    nStep = step;
    fStepTime = 0;
}

COMPONENT(FrizoUIMessageImage) {
    schema.Inherit<FrizoUIMessageBase>();
    FIELDS(sprite);
}

void FrizoUIMessageImage::Awake() {
    FrizoUIMessageBase::Awake();
    // The picture stays hidden until the opening clip calls EnableStart.
    sprite->GetNode().SetActive(false);
}

void FrizoUIMessageImage::Enable(bool enable) {
    FrizoUIMessageBase::Enable(enable);
    animator->Play(enable ? "ImageMessage-Enable" : kClosingClip);
}

void FrizoUIMessageImage::EnableStart() {
    FrizoUIMessageBase::EnableStart();
    sprite->GetNode().SetActive(true);
}

void FrizoUIMessageImage::DisableEnd() {
    sprite->GetNode().SetActive(false);
    FrizoUIMessageBase::DisableEnd();
}

REGISTER_COMPONENT(FrizoUIMessageGameStart);

void FrizoUIMessageGameStart::Enable(bool enable) {
    // This goes past the picture's own Enable, which would play the closing clip; here closing
    // switches the node off at once.
    FrizoUIMessageBase::Enable(enable);
    GetNode().SetActive(enable);
    if (enable) {
        // The speed stays on the animator, so a skipped run must be undone before the next.
        SetSkip(false);
        animator->Play("GameStart");
    }
}

void FrizoUIMessageGameStart::SetSkip(bool skip) {
    // At speed 10 a clip of two seconds is over in 0.2.
    animator->speed = skip ? kSkipSpeed : 1;
}

void FrizoUIMessageGameStart::DisableEnd() {
    FrizoUIMessageImage::DisableEnd();
    FrizoGameManager::I()->CheckBooster();
}

COMPONENT(FrizoUIMessageSkeleton) {
    schema.Inherit<FrizoUIMessageBase>();
    FIELDS(skeletonAnimation);
}

void FrizoUIMessageSkeleton::Enable(bool enable) {
    FrizoUIMessageBase::Enable(enable);
    animator->Play(enable ? "SkeletonMessage-Enable" : kClosingClip);
    if (enable) {
        skeletonAnimation->ClearTracks();
        skeletonAnimation->SetAnimation(0, "fx", false);
    }
}

}  // namespace frizo
