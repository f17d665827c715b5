/*
 * Switches off dropping and spawning, waits for the board to come to rest, then switches both on
 * again.
 */
#include "game/stage/effects/changes/shuffle_effect.h"

#include "game/stage/effects/stage_tools.h"

namespace frizo {

REGISTER_COMPONENT(FrizoBlockShuffleEffect);

void FrizoBlockShuffleEffect::Init() {
    FrizoBlockEffectBase::Init();
    StartRoutine(Hold());
}

Routine FrizoBlockShuffleEffect::Hold() {
    // Both flags are static and shared, so the routine must run through to the lines that restore
    // them.
    FrizoCell::bEnableCreateBlock = false;
    FrizoBlockBase::bEnableDrop = false;
    co_await NextFrame();
    co_await Until([] { return Stage().IsAllObjectStop(); });
    FrizoCell::bEnableCreateBlock = true;
    FrizoBlockBase::bEnableDrop = true;
    GetNode().SetActive(false);
}

}  // namespace frizo
