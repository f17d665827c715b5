#pragma once

#include <filesystem>
#include <vector>

#include "engine/data/json.h"
#include "platform/notifications/local_notifications.h"

namespace platform {

// The desktop's stand-in for the device's reminders. What it is handed waits in a file of the data folder with the
// moment at which it falls due; a reminder that falls due while the game is in the background is shown through the
// desktop's notification service, when there is one. Each call is also noted as a line of its own.
class DesktopNotifications : public LocalNotifications {
  public:
    struct Scheduled {
        Notification notification;
        int64_t dueMs = 0;  // On the wall clock.
        JSON_FIELDS(notification, dueMs)
    };
    struct Saved {
        std::vector<Channel> channels;
        std::vector<Scheduled> scheduled;
        std::vector<int> shown;  // Still on the screen, until they are cleared.
        JSON_FIELDS(channels, scheduled, shown)
    };

    static std::filesystem::path File();
    static std::filesystem::path CallsFile();

    DesktopNotifications();

    const Saved& State() const { return saved; }
    bool IsInBackground() const { return isInBackground; }

    void SetNotification(const Notification& notification) override;
    void CancelScheduleNotification(int id) override;
    void CancelAllScheduleNotification() override;
    void ClearAllLocalNotifications() override;

    void Run(engine::Phase phase) override;
    void OnAppEvent(engine::AppEvent event) override;

  private:
    void ShowDue();
    void Save() const;
    static void NoteCall(std::string_view call, int id = 0, int64_t delay = 0);

    Saved saved;
    bool isInBackground = false;
};

}  // namespace platform
