#pragma once

#include "game/stage/effects/specials/special_effect_base.h"
#include "game/stage/effects/specials/special_effect_default.h"

namespace frizo {

// The car item: it drives leftwards along a row, from the start cell.
class FrizoItemEffect_C : public FrizoBlockSpecialEffectBase {
  public:
    using FrizoBlockSpecialEffectBase::Init;
    void Init(Handle<FrizoCell> cell) override;

    void Update() override;
};

// The car itself, as a pattern of one line.
class FrizoItemEffect_Punch : public FrizoBlockSpecialEffectDefault {
  public:
    static void Describe(Schema<FrizoItemEffect_Punch>& schema);

    void Init(Handle<FrizoCell> cell) override;

  private:
    Handle<Node> objCar;
};

}  // namespace frizo
