/*
 * Drives one black sprite, either at once or through a routine that moves its alpha frame by
 * frame. Both start calls lead to the same routine, which sets the final alpha before it runs the
 * callback.
 */
#include "game/screens/overlays/fade_in_out_texture.h"

#include "engine/draw/sprite.h"

namespace frizo {

COMPONENT(FrizoFadeInOutTexture) {
    FIELDS(blindObj_);
}

void FrizoFadeInOutTexture::SetActive(bool isActive) {
    blindObj_->color = {0, 0, 0, 1};
    blindObj_->GetNode().SetActive(isActive);
}

void FrizoFadeInOutTexture::SetAlpha(float alpha) {
    blindObj_->SetAlpha(std::clamp(alpha, 0.0f, 1.0f));
    StopAllRoutines();
}

void FrizoFadeInOutTexture::StartApear(std::function<void()> endCallback, float duration) {
    // Without a callback the fade runs even on an opaque blind, which then starts again from alpha
    // 0.
    if (endCallback && blindObj_->Alpha() == 1) {
        endCallback();
    } else {
        StartRoutine(Appear(std::move(endCallback), duration));
    }
}

void FrizoFadeInOutTexture::StartDisapear(std::function<void()> endCallback, float duration) {
    StartRoutine(Fade(1, 0, duration, std::move(endCallback)));
}

Routine FrizoFadeInOutTexture::Appear(std::function<void()> endCallback, float duration) {
    return Fade(0, 1, duration, std::move(endCallback));
}

Routine FrizoFadeInOutTexture::Fade(float from, float to, float duration, std::function<void()> endCallback) {
    blindObj_->GetNode().SetActive(true);
    // A duration of 0 skips the loop, so nothing is divided by zero and the end follows without a
    // wait.
    for (float elapsed = 0; elapsed < duration; elapsed += Time::UnscaledDelta()) {
        blindObj_->SetAlpha(Lerp(from, to, elapsed / duration));
        co_await NextFrame();
    }
    // The loop ends without drawing the last value, so it is set here. After a fade to 0 the node
    // stays active.
    blindObj_->SetAlpha(to);
    if (endCallback) {
        endCallback();
    }
}

}  // namespace frizo
