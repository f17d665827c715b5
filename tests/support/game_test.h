#pragma once

#include "game/player/quick_start.h"
#include "game/player/user_info_manager.h"
#include "support/engine_test.h"

namespace frizo {

// The managers of the run and a new player (level 1, 5 hearts, 200 gold), offline and with no scene loaded.
class GameTest : public EngineTest {
  protected:
    GameTest() { StartWithoutTitle(); }
};

}  // namespace frizo
