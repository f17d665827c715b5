#pragma once

#include "engine/draw/sprite.h"
#include "engine/motion/particles.h"
#include "game/foundation/prelude.h"
#include "game/stage/effects/live_mark.h"

namespace frizo {

// An icon that swells as it flies along a curve, with a shadow below it.
class FrizoMissionEffectBase : public Component {
  public:
    static void Describe(Schema<FrizoMissionEffectBase>& schema);
    static int nTotalCount() { return LiveMark<FrizoMissionEffectBase>::Count(); }

    // The positions are world positions.
    virtual void Init(Vec2 vStartPos, Vec2 vEndPos, Vec2 vScale);

    void OnEnable() override { running.Set(true); }
    void OnDisable() override { running.Set(false); }

  protected:
    virtual void MoveEnd() {}

  private:
    Routine Fly(Vec2 vStartPos, Vec2 vEndPos, Vec2 vScale);
    float ScaleRatioAt(float t) const;

    Handle<Sprite> srShadow;
    Handle<Particles> particleEffect;
    float fMaxScaleRatio = 1.5f;
    float fMoveTime = 1;
    LiveMark<FrizoMissionEffectBase> running;
};

}  // namespace frizo
