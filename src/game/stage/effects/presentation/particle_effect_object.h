#pragma once

#include "game/foundation/prelude.h"

namespace frizo {

// Hands its object back to the pool, or destroys it, when all the particles on and below it have gone.
class FrizoParticleEffectObject : public Component {
  public:
    static void Describe(Schema<FrizoParticleEffectObject>& schema);

    void Play();

    void Update() override;

  private:
    bool bDestroy = false;
};

// A particle object that follows another object.
class FrizoEffectTrace : public FrizoParticleEffectObject {
  public:
    void Init(Handle<Node> trace);

    void Update() override;

  private:
    Handle<Node> objTrace;
};

}  // namespace frizo
