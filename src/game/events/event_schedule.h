#pragma once

#include <optional>

#include "game/server/records/event_records.h"
#include "game/server/sync_time_manager.h"

// The spans of an event's schedule. Each includes its start and not its end, and is false without a master.
namespace frizo {

inline bool IsNowBetween(int64_t begin, int64_t end) {
    const int64_t now = ServerSyncTimeManager::NowMs();
    return begin <= now && now < end;
}

// The event is shown.
template <class Master>
bool IsEventOn(const std::optional<Master>& master) {
    return master && IsNowBetween(master->beginDt, master->endDt);
}

// Stars count.
template <class Master>
bool IsPlayTime(const std::optional<Master>& master) {
    return master && IsNowBetween(master->beginDt, master->rewardBeginDt);
}

}  // namespace frizo
