#pragma once

#include "game/foundation/prelude.h"

namespace frizo {

// The restart scene's only inhabitant: it ends the managers of the run and loads the start scene, which makes new ones.
class FrizoAppRestart : public Component {
  public:
    static void Describe(Schema<FrizoAppRestart>& schema);

    // At once, so that no manager sees another frame and no request of theirs leaves or is answered.
    void Awake() override;
};

}  // namespace frizo
