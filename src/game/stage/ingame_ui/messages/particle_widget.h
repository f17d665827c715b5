#pragma once

#include "engine/draw/widget.h"
#include "game/foundation/prelude.h"

namespace engine {
class Particles;
}

namespace frizo {

// An unseen widget that holds a place in the draw order for an emitter: the particles follow its depth.
class FrizoUIParticleWidget : public Widget {
  public:
    static void Describe(Schema<FrizoUIParticleWidget>& schema);

    Handle<Particles> m_Renderer;  // The one on its own node, unless set.

    void Init();

    void OnEnable() override { Init(); }
    void LateUpdate() override;
};

}  // namespace frizo
