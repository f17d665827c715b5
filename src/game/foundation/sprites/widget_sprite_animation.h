#pragma once

#include <functional>

#include "game/foundation/sprites/sprite_switch.h"

namespace frizo {

// Steps a sprite through its list, whose frames are numbered from 0.
class FrizoWidgetSpriteAnimation : public SpriteSwitch {
  public:
    static void Describe(Schema<FrizoWidgetSpriteAnimation>& schema);

    // After the last frame, also when it loops.
    std::function<void()> onEnd;
    std::function<void(int frame)> onChangeFrame;

    void Play();
    void Stop();
    void SetSprite(int frame) override;
    int CurrentFrame() const { return currentId; }
    bool IsPlay() const { return isPlay; }

    void OnEnable() override;
    void Update() override;

  private:
    void Finish();

    std::string animationName;
    int frameRate = 12;
    bool loop = false;
    bool autoPlay = false;
    bool autoDisable = false;
    bool destroy = false;
    bool ignoreTimeScale = false;
    bool isPlay = false;
    float frameTime = 0;
    float animationTime = 0;
};

}  // namespace frizo
