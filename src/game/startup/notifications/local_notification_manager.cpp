/*
 * Adding and cancelling a reminder both end in NotBuiltYet with the method's own name, and leave
 * their arguments unread.
 */
#include "game/startup/notifications/local_notification_manager.h"

namespace frizo {

void LocalNotificationManager::AddLocalNotification(int, const std::string&, const std::string&, int, int) {
    NotBuiltYet("LocalNotificationManager::AddLocalNotification");
}

void LocalNotificationManager::CancelScheduleNotification(int) {
    NotBuiltYet("LocalNotificationManager::CancelScheduleNotification");
}

}  // namespace frizo
