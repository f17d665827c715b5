#include "game/foundation/tables/episode_table.h"
#include "game/player/user_info.h"

namespace frizo {

// The episodes' table stands below the player; whether an episode is locked for this player is asked here.
bool Episode::IsLocked() const {
    return IsLockedAt(Player().StageInfo.nLastStageID);
}

}  // namespace frizo
