/*
 * Gives the background its motion and fades a dimming sprite. A looping animation object sets its
 * clip once in Start; any other waits a random time, plays "action" and draws a new wait. For the
 * mask, SetEnable picks the direction and Update moves the opacity a little each frame.
 */
#include "game/stage/effects/presentation/backgrounds.h"

#include <algorithm>

namespace frizo {
namespace {

constexpr int kTrack = 1;
constexpr float kDimmedAlpha = 0.5f;

}  // namespace

COMPONENT(FrizoBGAnimationObject) {
    FIELDS(bLoop, fMinTime, fMaxTime);
}

void FrizoBGAnimationObject::InitAnimationTime() {
    fAnimationTime = Random::Range(fMinTime, fMaxTime);
    fCurrentAnimationTime = 0;
}

void FrizoBGAnimationObject::Start() {
    skeletonAnimation = GetNode().GetComponent<Skeleton>();
    if (bLoop) {
        skeletonAnimation->SetAnimation(kTrack, "animation", true);
    } else {
        InitAnimationTime();
    }
}

void FrizoBGAnimationObject::Update() {
    fCurrentAnimationTime += Time::Delta();
    if (!bLoop && fCurrentAnimationTime >= fAnimationTime) {
        skeletonAnimation->SetAnimation(kTrack, "action", false);
        InitAnimationTime();
    }
}

COMPONENT(FrizoBGChapterBase) {
    FIELDS(trCharacterRoot, trAnimalTopRoots, trAnimalGroundRoots, lAnimationObject);
}

COMPONENT(FrizoBGMask) {
    FIELDS(spriteRenderer, bEnable, _fadeValue);
}

void FrizoBGMask::SetEnable(bool enable) {
    bEnable = enable;
    if (enable) {
        GetNode().SetActive(true);
    }
}

void FrizoBGMask::Update() {
    const float step = _fadeValue * Time::Delta();
    const float alpha = spriteRenderer->Alpha();
    spriteRenderer->SetAlpha(bEnable ? std::min(alpha + step, kDimmedAlpha) : std::max(alpha - step, 0.0f));
    // alpha is the value from before this step. With a step of 0.03, an alpha of 0.02 has just
    // been set to 0, so the node can go without a visible jump.
    if (!bEnable && alpha < step) {
        GetNode().SetActive(false);
    }
}

}  // namespace frizo
