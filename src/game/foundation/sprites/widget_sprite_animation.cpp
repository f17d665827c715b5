/*
 * Moves a sprite through its list at a fixed rate. Play sets the time per frame and shows the
 * first picture; each Update then adds the elapsed time and moves on by at most one frame. Past
 * the last frame the run either wraps to frame 0 or goes through Finish, which stops it before it
 * hides or destroys the node.
 */
#include "game/foundation/sprites/widget_sprite_animation.h"

#include "engine/draw/sprite.h"

namespace frizo {

COMPONENT(FrizoWidgetSpriteAnimation) {
    schema.Field<&FrizoWidgetSpriteAnimation::target>("uiSprite");
    FIELDS(animationName, frameRate, loop, autoPlay, autoDisable, destroy, randomStart, spriteList, ignoreTimeScale);
    HANDLERS(Play, Stop);
}

void FrizoWidgetSpriteAnimation::Play() {
    isPlay = true;
    frameTime = 1.0f / frameRate;
    animationTime = 0;
    SetSprite(randomStart ? RandomId() : 0);
}

void FrizoWidgetSpriteAnimation::Stop() {
    isPlay = false;
    frameTime = 0;
    animationTime = 0;
}

void FrizoWidgetSpriteAnimation::SetSprite(int frame) {
    SpriteSwitch::SetSprite(frame);
    if (onChangeFrame) {
        onChangeFrame(frame);
    }
}

void FrizoWidgetSpriteAnimation::OnEnable() {
    if (autoPlay && !isPlay) {
        Play();
    }
}

void FrizoWidgetSpriteAnimation::Update() {
    if (!isPlay) {
        return;
    }
    animationTime += ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta();
    // The tolerance lets a tick that falls short by a rounding error still count as a full frame.
    if (animationTime + Time::kTolerance < frameTime) {
        return;
    }
    const int next = currentId + 1;
    const bool ended = next >= std::ssize(spriteList);
    // onEnd is called before the wrap or Finish, while IsPlay is still true.
    if (ended && onEnd) {
        onEnd();
    }
    if (ended && !loop) {
        Finish();
        return;
    }
    SetSprite(ended ? 0 : next);
    // Subtracting keeps the overshoot, so the rate does not drift: at 12 frames a second, a tick
    // of 0.1 s leaves about 0.017 s for the next frame.
    animationTime -= frameTime;
}

void FrizoWidgetSpriteAnimation::Finish() {
    Stop();
    // `destroy` counts only together with autoDisable.
    if (autoDisable && destroy) {
        GetNode().Destroy();
    } else if (autoDisable) {
        GetNode().SetActive(false);
    }
}

}  // namespace frizo
