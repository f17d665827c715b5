#pragma once

#include "game/events/records/daily_mission_info.h"
#include "game/foundation/prelude.h"

namespace frizo {

// Shows on the board that something has counted for today's mission.
class DailyMission_Item_Count : public Component {
  public:
    // The position is in the world.
    void Play(Vec2 /*position*/, float /*delay*/, eDailyMissionType /*type*/) {
        NotBuiltYet("DailyMission_Item_Count::Play");
    }
};

}  // namespace frizo
