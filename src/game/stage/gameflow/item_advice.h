// Judges which item would help an idle player most.
#pragma once

#include "game/stage/gameflow/game_states.h"

namespace frizo {

class FrizoMissionBoard;

// The first level at which any item is recommended.
inline constexpr int kFirstAdvisedLevel = 11;

// Among the items that a player of that level knows.
eIngmaeItemRecommandState JudgeBestItem(int level, const FrizoMissionBoard& goals);

}  // namespace frizo
