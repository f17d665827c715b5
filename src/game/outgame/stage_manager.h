#pragma once

#include <functional>

#include "game/foundation/basics/singleton.h"

namespace frizo {

// Hands the player into a stage, and opens the way back.
class FrizoStageManager : public SingletonMono<FrizoStageManager> {
  public:
    void StartCurrentStage(std::function<void()> compleat);
};

}  // namespace frizo
