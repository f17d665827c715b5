#pragma once

#include "game/foundation/prelude.h"

namespace frizo {

// The fan item: it blows over the board, and then asks for the shuffle.
class FrizoItemEffect_Shuffle : public Component {
  public:
    void Init();

  private:
    Routine Blow();
};

}  // namespace frizo
