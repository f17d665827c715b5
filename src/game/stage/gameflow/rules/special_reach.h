#pragma once

#include "game/stage/gameflow/match_types.h"

namespace frizo::flow {

// Whether a special or combination of that kind would strike the target, for estimates. Both cells hold a block.
// A mirror ball with a rocket or a bomb has no fixed pattern, and counts as striking nothing.
bool Strikes(eSpecialMatchType kind, const FrizoCell& special, const FrizoCell& target);

}  // namespace frizo::flow
