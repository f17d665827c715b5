#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Animator;
}

namespace frizo {

// Shows the studio's logo and the publisher's movie, then opens the start scene. No tables or texts exist yet.
class FrizoSplashManager : public Component {
  public:
    static void Describe(Schema<FrizoSplashManager>& schema);

    void Start() override;

  private:
    Routine CheckSplashFinish();

    Handle<Animator> splashAnim;
};

}  // namespace frizo
