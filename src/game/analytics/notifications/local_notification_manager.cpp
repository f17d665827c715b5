/*
 * Keeps a list of reminders and hands them to the platform only when the player leaves the game.
 * AddLocalNotification records an entry; losing focus or quitting clears the platform's schedule
 * and builds it again from the list, and regaining focus clears it. Times are measured against the
 * synchronised server time.
 */
#include "game/analytics/notifications/local_notification_manager.h"

#include "game/server/sync_time_manager.h"

namespace frizo {

COMPONENT(LocalNotificationManager) {}

// Logs a std::exception and carries on, so that a failing notification call does not reach the
// game. Other thrown types still pass through.
template <class Step>
void LocalNotificationManager::Guard(Step step) {
    try {
        step();
    } catch (const std::exception& error) {
        LogError("[LOCALNOTIFICATION]{}", error.what());
    }
}

void LocalNotificationManager::Start() {
    notificationDatas.clear();
    // If the service cannot be had and Use throws, the assignment does not happen; the methods
    // below therefore test notifyObject before using it.
    Guard([this] { notifyObject = &Use<platform::LocalNotifications>(); });
}

void LocalNotificationManager::OnApplicationFocus(bool focused) {
    LogInfo("[LOCALNOTIFICATION] OnApplicationFocus : {}", focused);
    // Done on both changes of focus. On return it stops reminders from showing during play; on
    // leaving it removes the old schedule before the new one is set.
    CancelAllScheduleNotifications();
    if (!focused) {
        SetLocalNotifications();
    }
}

void LocalNotificationManager::OnApplicationQuit() {
    LogInfo("[LOCALNOTIFICATION] OnApplicationQuit");
    CancelAllScheduleNotifications();
    SetLocalNotifications();
}

void LocalNotificationManager::AddLocalNotification(int id, const std::string& title, const std::string& content,
                                                    int second, int fixedSeconds) {
    Guard([&] {
        LogWarning("[LOCALNOTIFICATION]{}, second = {}", content, second);
        // An id already in the list is replaced and its countdown starts again from now. Nothing
        // is scheduled yet.
        notificationDatas.insert_or_assign(
            id, LocalNotificationData{id, title, content, second, ServerSyncTimeManager::GetSyncTime(), fixedSeconds});
    });
}

void LocalNotificationManager::CancelScheduleNotification(int id) {
    Guard([&] {
        LogInfo("[LocalPush] CancelScheduleNotification() : {}", id);
        // Erased before the platform call, so that even if that call throws, the entry is not
        // scheduled again at the next loss of focus.
        notificationDatas.erase(id);
        if (notifyObject) {
            notifyObject->CancelScheduleNotification(id);
        }
    });
}

void LocalNotificationManager::CancelAllScheduleNotifications() {
    Guard([this] {
        LogInfo("[LocalPush] CancelAllScheduleNotifications()");
        if (!notifyObject) {
            return;
        }
        notifyObject->CancelAllScheduleNotification();
        const DateTime now = ServerSyncTimeManager::GetSyncTime();
        // Drops entries whose time has passed. One added at 12:00:00 with a fireTime of 60 is kept
        // at 12:01:00 and goes after that. A positive fixedTime exempts an entry.
        std::erase_if(notificationDatas, [now](const auto& entry) {
            const LocalNotificationData& data = entry.second;
            return data.fixedTime <= 0 && data.addTime.AddSeconds(data.fireTime) < now;
        });
    });
}

void LocalNotificationManager::SetLocalNotifications() {
    Guard([this] {
        LogInfo("[LocalPush] SetLocalNotifications() : {}", notificationDatas.size());
        const DateTime now = ServerSyncTimeManager::GetSyncTime();
        for (const LocalNotificationData& data : notificationDatas | std::views::values) {
            if (data.fixedTime > 0) {
                continue;
            }
            // The delay is what is left of the wait, not the whole of it: an entry added with 3600
            // seconds, when the player leaves 600 seconds later, has 3000 to go. One that is due
            // now or overdue is skipped.
            const int64_t remaining = (data.addTime.AddSeconds(data.fireTime) - now).count();
            if (remaining <= 0) {
                continue;
            }
            SetLocalNotification(NotificationData::Builder(data.id, std::nullopt)
                                     .SetContentTitle(data.title)
                                     .SetContentText(data.content)
                                     .SetSmallIcon("notification")
                                     .SetAutoCancel(true)
                                     .SetDelay(remaining)
                                     .Build());
        }
    });
}

void LocalNotificationManager::SetLocalNotification(const NotificationData::Record& data) {
    // Has its own Guard inside the caller's, so one notification that fails does not end the loop
    // over the others.
    Guard([&] {
        LogInfo("[LocalPush] SetLocalNotification() : {} {}", data.id, data.delay);
        if (notifyObject) {
            notifyObject->SetNotification(data);
        }
    });
}

void LocalNotificationManager::ClearAllLocalNotifications() {
    Guard([this] {
        LogInfo("[LocalPush] ClearAllLocalNotifications()");
        if (notifyObject) {
            notifyObject->ClearAllLocalNotifications();
            // Cleared after the platform call, so the list survives if there is no service or the
            // call throws.
            notificationDatas.clear();
        }
    });
}

}  // namespace frizo
