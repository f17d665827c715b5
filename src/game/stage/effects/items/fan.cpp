/*
 * Plays the fan clip to its end, and only then asks for the shuffle and shakes the board.
 */
#include "game/stage/effects/items/fan.h"

#include "engine/motion/animator.h"
#include "game/stage/effects/stage_tools.h"

namespace frizo {

REGISTER_COMPONENT(FrizoItemEffect_Shuffle);

void FrizoItemEffect_Shuffle::Init() {
    // The node goes on before the routine starts, and Blow switches it off again.
    GetNode().SetActive(true);
    StartRoutine(Blow());
}

Routine FrizoItemEffect_Shuffle::Blow() {
    const Handle<Animator> animator = GetNode().GetComponent<Animator>();
    animator->Play("IngameItem_fan");
    co_await animator->Finished();
    Game().DoSuffle(true);
    Shake(eRootShake_ITEM_FAN);
    animator->Rebind();
    GetNode().SetActive(false);
}

}  // namespace frizo
