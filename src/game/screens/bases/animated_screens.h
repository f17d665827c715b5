#pragma once

#include "engine/motion/animator.h"
#include "game/screens/bases/screen_base.h"

namespace frizo {

// Gives a screen an opening and a closing animation, and tells it when either has ended.
template <class Screen>
class AnimatedScreen : public Screen {
  public:
    void PlayAnimation(std::string_view name) { _anim->Play(name, 0); }
    virtual void OnOpenAnimationEnd() {}
    virtual void OnCloseAnimationEnd() {}

    void Awake() override {
        if (!_anim) {
            _anim = this->GetNode().template GetComponent<Animator>();
        }
        _anim->completed.Add(this, [this](const std::string& name) { AnimationEndCallback(name); });
    }

  protected:
    Handle<Animator> _anim;
    std::string _openAnimationName;
    std::string _closeAnimationName;

  private:
    void AnimationEndCallback(std::string_view name) {
        if (name == _openAnimationName) {
            OnOpenAnimationEnd();
        } else if (name == _closeAnimationName) {
            OnCloseAnimationEnd();
        }
    }
};

// A sub screen that plays its animations when it sees fit.
class FrizoOutGameSubUIAnimationBase : public AnimatedScreen<FrizoOutGameSubUIBase> {
  public:
    static void Describe(Schema<FrizoOutGameSubUIAnimationBase>& schema);
};

// A popup that animates in when it opens, and closes once it has animated out.
class FrizoOutGamePopUpUIAnimationBase : public AnimatedScreen<FrizoOutGamePopUpUIBase> {
  public:
    static void Describe(Schema<FrizoOutGamePopUpUIAnimationBase>& schema);

    FrizoOutGamePopUpUIAnimationBase();

    void OnOpened(UIOption option) override;
    void OnClickClose() override { PlayAnimation(_closeAnimationName); }
    void OnCloseAnimationEnd() override;
};

}  // namespace frizo
