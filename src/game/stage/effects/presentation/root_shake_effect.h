#pragma once

#include "engine/motion/animator.h"
#include "game/foundation/prelude.h"

namespace frizo {

// clang-format off
// From the weakest to the strongest.
enum eRootShake : int {
    eRootShake_NONE, eRootShake_BOMB, eRootShake_CANDY, eRootShake_FIRE, eRootShake_ITEM_CAR, eRootShake_ITEM_WEIGHT1,
    eRootShake_ITEM_WEIGHT2, eRootShake_ITEM_HAMMER, eRootShake_ITEM_FAN, eRootShake_BIGBOMB, eRootShake_CROSS,
    eRootShake_CROSSBOMB, eRootShake_CANDYCROSS, eRootShake_CANDYBOMB, eRootShake_SUPERCANDY
};
// clang-format on

// Shakes the board. A shake never interrupts a stronger one.
//
//     <node name="Shake"><Animator clips="effects/shakes"/><FrizoRootShakeEffect/> ...the board... </node>
class FrizoRootShakeEffect : public Component {
  public:
    static void Describe(Schema<FrizoRootShakeEffect>& schema);

    eRootShake sShakeState = eRootShake_NONE;

    void PlayRootEffect(eRootShake kind);
    // Called by the end of every shake's clip.
    void EndShake();

    void Awake() override;

  private:
    Handle<Animator> ani;
};

}  // namespace frizo
