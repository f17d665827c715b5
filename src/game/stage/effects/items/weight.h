#pragma once

#include "game/stage/effects/specials/special_effect_base.h"
#include "game/stage/effects/specials/special_effect_default.h"

namespace frizo {

// The falling weight itself. It strikes one cell a frame.
class FrizoItemEffect_Iron : public FrizoBlockSpecialEffectDefault {
  public:
    static void Describe(Schema<FrizoItemEffect_Iron>& schema);

    bool bisEndShake = false;  // It has reached the item bar.

    void Init(Handle<FrizoCell> cell) override;

    void Update() override;

  private:
    void StrikeNextCell();

    Handle<Node> objIron;
};

// The weight item: it falls down a column, from the start cell.
class FrizoBlockSpecialEffect_Iron : public FrizoBlockSpecialEffectBase {
  public:
    using FrizoBlockSpecialEffectBase::Init;
    void Init(Handle<FrizoCell> cell) override;

    void Update() override;

  private:
    Handle<FrizoItemEffect_Iron> effectBase;
};

}  // namespace frizo
