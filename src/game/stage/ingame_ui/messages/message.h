#pragma once

#include "game/foundation/escape_key_process.h"

namespace engine {
class Animator;
class Skeleton;
class Sprite;
}  // namespace engine

namespace frizo {

// A short notice that can close itself and be skipped. Its clips call the four Enable/Disable events, between which
// its own controls are locked.
class FrizoUIMessageBase : public FrizoEscapeKeyProcess {
  public:
    static void Describe(Schema<FrizoUIMessageBase>& schema);

    float fActiveTime = 0;  // It stays open for good when this is 0.
    bool bIsSkip = false;
    bool bIsEnable = false;
    bool bIsEnableSelectable = false;
    int nStep = 0;
    float fStepTime = 0;

    // Closing leaves the node active, for the closing clip.
    virtual void Enable(bool enable);
    void EnableSelectable(bool enable);
    void OnSkipButtonDown();
    void SetStep(int step);

    virtual void EnableStart() { EnableSelectable(false); }
    virtual void EnableEnd() { EnableSelectable(true); }
    virtual void DisableStart() { EnableSelectable(false); }
    virtual void DisableEnd() { GetNode().SetActive(false); }

    void Awake() override;
    void Update() override;
    void OnEscapeClick() override { OnSkipButtonDown(); }

  protected:
    Handle<Animator> animator;

  private:
    float fCurrentActiveTime = 0;
};

// A message that is one picture.
class FrizoUIMessageImage : public FrizoUIMessageBase {
  public:
    static void Describe(Schema<FrizoUIMessageImage>& schema);

    void Enable(bool enable) override;
    void EnableStart() override;
    void DisableEnd() override;
    void Awake() override;

  private:
    Handle<Sprite> sprite;
};

// A picture that opens a stage. It has no closing clip, and the end of its one clip calls for the boosters.
class FrizoUIMessageGameStart : public FrizoUIMessageImage {
  public:
    void Enable(bool enable) override;
    void DisableEnd() override;
    void SetSkip(bool skip);
};

// A message that is a skeleton's animation "fx".
class FrizoUIMessageSkeleton : public FrizoUIMessageBase {
  public:
    static void Describe(Schema<FrizoUIMessageSkeleton>& schema);

    void Enable(bool enable) override;

  private:
    Handle<Skeleton> skeletonAnimation;
};

}  // namespace frizo
