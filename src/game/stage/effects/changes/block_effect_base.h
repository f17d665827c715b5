#pragma once

#include "game/foundation/prelude.h"
#include "game/stage/effects/live_mark.h"

namespace frizo {

// Base of the short effects that change blocks. The game flow takes no next step while one is active.
class FrizoBlockEffectBase : public Component {
  public:
    static int nTotalCount() { return LiveMark<FrizoBlockEffectBase>::Count(); }

    void Init() { GetNode().SetActive(true); }

    void OnEnable() override { running.Set(true); }
    void OnDisable() override { running.Set(false); }

  private:
    LiveMark<FrizoBlockEffectBase> running;
};

}  // namespace frizo
