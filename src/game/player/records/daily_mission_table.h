#pragma once

#include "game/foundation/tables/table_manager.h"
#include "game/player/records/daily_mission_info.h"

namespace frizo {

struct FrizoDailyMissionData {
    int dayOfWeek = 1;  // 0 is Sunday.
    eDailyMissionType dailyMissionType = eDailyMissionType::None;
    int rewardGold = 0;
    int missionTargetFigure = 0;
    JSON_FIELDS(dayOfWeek, dailyMissionType, rewardGold, missionTargetFigure)
};

// The mission of each weekday.
class FrizoDailyMissionTable : public FrizoTableObject {
  public:
    static constexpr auto kFile = "daily_missions.json";

    std::vector<FrizoDailyMissionData> dailyMissionData;

    // A weekday without a row has a mission of the type None.
    FrizoDailyMissionData GetMission(int day) const;
    FrizoDailyMissionData GetTodaysMission() const;

    JSON_FIELDS(dailyMissionData)
};

}  // namespace frizo
