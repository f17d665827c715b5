#pragma once

#include "game/foundation/prelude.h"

namespace frizo {

// Base of every screen, dialog and message that reacts to the back key. When the key goes down, all live ones claim
// it in their Update, and only the last to do so (the one enabled last) acts, in its LateUpdate.
// A class that overrides either of the two calls this one's too.
class FrizoEscapeKeyProcess : public Component {
  public:
    static inline bool bEnableEscapeKey = true;

    void Update() override;
    void LateUpdate() override;
    virtual void OnEscapeClick() {}

  private:
    static inline Handle<Node> objGame;
    static inline int64_t claimFrame = 0;
};

}  // namespace frizo
