#pragma once

#include "game/stage/effects/specials/special_effect_base.h"
#include "game/stage/effects/specials/special_effect_default.h"

namespace frizo {

// The hammer item: one strike on one cell.
class FrizoItemEffect_Hammer : public FrizoBlockSpecialEffectBase {
  public:
    using FrizoBlockSpecialEffectBase::Init;
    void Init(Handle<FrizoCell> cell) override;
    // The blow lands.
    void RemoveCell();
};

// The hammer's picture. The events of its clip take it from its button to the cell and back.
class FrizoBlockSpecialEffect_Hammer : public FrizoBlockSpecialEffectDefault {
  public:
    static void Describe(Schema<FrizoBlockSpecialEffect_Hammer>& schema);

    Handle<FrizoItemEffect_Hammer> EffectBase;

    void Update() override {}

  private:
    void MoveCellIn();
    void RemoveCell();
    void MoveCellOut();
    void EndEffect();
};

// A pattern that strikes nothing, for an item's picture that only plays its clip.
class FrizoBlockSpecialEffect_Gun : public FrizoBlockSpecialEffectDefault {
  public:
    void Init(Handle<FrizoCell> /*cell*/) override {}
    void Update() override {}
};

}  // namespace frizo
