#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/service.h"
#include "engine/data/json.h"

namespace platform {

// The device's reminders: notifications that the system shows at their time while the game is in the background.
// Reach them with engine::Use<platform::LocalNotifications>().
class LocalNotifications : public engine::Service {
  public:
    // A group of notifications that the player can silence on its own.
    struct Channel {
        std::string id = "Frizo_Notifications";
        std::string name = "Notifications";
        std::string description;
        int importance = 3;
        int lockScreenVisibility = 1;
        bool isVibration = true;
        JSON_FIELDS(id, name, description, importance, lockScreenVisibility, isVibration)
    };
    struct Notification {
        int id = 1;
        std::string title;
        std::string text;
        std::string ticker;
        std::string smallIcon = "app_icon";
        std::string largeIcon = "app_icon";
        int color = 0;  // 0x00RRGGBB.
        int badgeIconType = 0;
        int priority = 0;
        int64_t delay = 0;  // Milliseconds from the call until it shows.
        bool isAutoCancel = false;
        std::optional<Channel> channel;
        JSON_FIELDS(id, title, text, ticker, smallIcon, largeIcon, color, badgeIconType, priority, delay, isAutoCancel,
                    channel)
    };

    static std::unique_ptr<LocalNotifications> MakeDefault();

    // Replaces one of the same id.
    virtual void SetNotification(const Notification& notification) = 0;
    virtual void CancelScheduleNotification(int id) = 0;
    // Withdraws everything that has not been shown yet.
    virtual void CancelAllScheduleNotification() = 0;
    // Also takes the shown ones off the screen.
    virtual void ClearAllLocalNotifications() = 0;
};

}  // namespace platform
