#pragma once

#include <string>
#include <vector>

#include "engine/draw/sprite.h"
#include "engine/motion/skeleton.h"
#include "game/foundation/prelude.h"

namespace frizo {

// A living part of a stage's background. Its skeleton loops "animation", or plays "action" now and then.
class FrizoBGAnimationObject : public Component {
  public:
    static void Describe(Schema<FrizoBGAnimationObject>& schema);

    void InitAnimationTime();

    void Start() override;
    void Update() override;

  private:
    bool bLoop = false;
    float fMinTime = 0;
    float fMaxTime = 0;

    Handle<Skeleton> skeletonAnimation;
    float fAnimationTime = 0;
    float fCurrentAnimationTime = 0;
};

// The places and the living parts of a stage's background.
class FrizoBGChapterBase : public Component {
  public:
    static void Describe(Schema<FrizoBGChapterBase>& schema);

    Handle<Node> trCharacterRoot;
    std::vector<Handle<Node>> trAnimalTopRoots;
    std::vector<Handle<Node>> trAnimalGroundRoots;
    std::vector<Handle<FrizoBGAnimationObject>> lAnimationObject;
};

// Dims the background by half, fading in and out.
class FrizoBGMask : public Component {
  public:
    static void Describe(Schema<FrizoBGMask>& schema);

    void SetEnable(bool enable);

    void Update() override;

  private:
    Handle<Sprite> spriteRenderer;
    bool bEnable = false;
    float _fadeValue = 2;  // Opacity a second.
};

}  // namespace frizo
