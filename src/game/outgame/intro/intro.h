#pragma once

#include "game/foundation/prelude.h"

namespace frizo {

// The story film before the first stage. It plays as soon as its node becomes active.
class FrizoUIIntro : public Component {
  public:
    static void Describe(Schema<FrizoUIIntro>& schema);

    bool isIntroFinish = false;

    void Start() override { ShowIntro(); }

  private:
    void ShowIntro();
};

}  // namespace frizo
