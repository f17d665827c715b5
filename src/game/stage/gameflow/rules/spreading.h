// Toxic slime and bubble gum, which take over other cells.
#pragma once

#include "game/stage/gameflow/board_queries.h"

namespace frizo::flow {

// Lets one obstacle of that type grow into a random neighbouring cell, and raises its goal to match.
void Spread(eBlockType type);
// What the boss's attack does to a colour block.
void TurnIntoSlime(FrizoBlockBase& block);

}  // namespace frizo::flow
