/*
 * Picks a weekday's mission from the loaded rows; today's weekday comes from
 * ServerSyncTimeManager's EST time.
 */
#include "game/player/records/daily_mission_table.h"

#include "game/server/sync_time_manager.h"

namespace frizo {

FrizoDailyMissionData FrizoDailyMissionTable::GetMission(int day) const {
    const FrizoDailyMissionData* const row = FindRow(dailyMissionData, &FrizoDailyMissionData::dayOfWeek, day);
    if (!row) {
        LogError("The daily missions have none for the weekday {}", day);
        // The target figure stays 0, which IsFull in FrizoDailyMissionInfo treats as a day without
        // a mission.
        return FrizoDailyMissionData{.dayOfWeek = day};
    }
    return *row;
}

FrizoDailyMissionData FrizoDailyMissionTable::GetTodaysMission() const {
    return GetMission(ServerSyncTimeManager::GetSyncTimeEST().DayOfWeek());
}

}  // namespace frizo
