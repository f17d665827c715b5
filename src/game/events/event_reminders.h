#pragma once

#include <string>
#include <vector>

#include "game/analytics/notifications/local_notification_manager.h"

namespace frizo {

struct ChangeConstValue;
struct EventPushResponse;

// A notification that an event starts, or ends in an hour or a day.
struct EventReminder {
    LocalNotificationManager::NotificationID id;
    std::string textKey;  // Without its "_Title" or "_Desc".
    int delaySeconds = 0;

    bool operator==(const EventReminder&) const = default;
};

// Those still to come of the events that are open at that level. Of two with one id, the later in the list counts.
std::vector<EventReminder> UpcomingReminders(const EventPushResponse& schedule, int level,
                                             const ChangeConstValue& unlocks, int64_t now);

}  // namespace frizo
