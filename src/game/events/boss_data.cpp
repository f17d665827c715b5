#include "game/events/boss_data.h"

#include "game/events/event_manager.h"
#include "game/server/sync_time_manager.h"

namespace frizo {

void FrizoBossInfo::LoadInfo() {
    *this = {.isInitialized = true, .stageList = {1, 2, 22, 3, 4, 23, 5, 6, 7, 24}};
    const Handle<FrizoEventManager> events = FrizoEventManager::Instance();
    if (events && events->cachedData) {
        // Unlike the server's dates, this one counts tenths of a microsecond from the year 1.
        constexpr int64_t kTicksPerMs = 10'000;
        const TimeSpan end = ServerSyncTimeManager::GetSyncTimeEST().AddDays(1) - DateTime::Min();
        events->cachedData->userBossInfo.emplace().endDt = end.count() * kTicksPerMs;
    }
}

}  // namespace frizo
