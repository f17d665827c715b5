#pragma once

#include <functional>

#include "game/foundation/prelude.h"

namespace engine {
class Sprite;
}

namespace frizo {

// The black blind that hides a change of screen. It takes no touches, and fades in real time.
class FrizoFadeInOutTexture : public Component {
  public:
    static void Describe(Schema<FrizoFadeInOutTexture>& schema);

    // Makes it opaque, then shows or hides it.
    void SetActive(bool isActive);
    // Also stops the fades.
    void SetAlpha(float alpha);
    // An opaque blind calls back at once. Otherwise a fade begins at its own start, whatever the blind's alpha.
    void StartApear(std::function<void()> endCallback, float duration);
    void StartDisapear(std::function<void()> endCallback, float duration);
    Routine Appear(std::function<void()> endCallback, float duration);

  private:
    Routine Fade(float from, float to, float duration, std::function<void()> endCallback);

    Handle<Sprite> blindObj_;
};

}  // namespace frizo
