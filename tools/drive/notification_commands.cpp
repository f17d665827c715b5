// The commands that take the window's focus away and give it back, and show the reminders that wait for the device.
#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "engine/core/time.h"
#include "game/analytics/notifications/local_notification_manager.h"
#include "game/server/sync_time_manager.h"
#include "platform/notifications/desktop_notifications.h"

namespace frizo::drive {
namespace {

constexpr double kMsPerSecond = 1000;

void Focus(Driver& driver, Arguments& arguments, Json&) {
    const std::string state = arguments.Word();
    if (state != "lost" && state != "gained") {
        throw CommandError("the focus is lost or gained");
    }
    driver.GetRuntime().Notify(state == "lost" ? engine::AppEvent::FocusLost : engine::AppEvent::FocusGained);
    driver.GetRuntime().Step();
}

// What the game keeps (`pending`, due in seconds from now) and what it has handed the device (`scheduled`, and the
// ids that the device has `shown`).
void Notifications(Driver& driver, Arguments&, Json& answer) {
    driver.NeedGame();
    answer["pending"] = Json::array();
    if (const auto manager = SceneInstance<LocalNotificationManager>()) {
        const DateTime now = ServerSyncTimeManager::GetSyncTime();
        for (const auto& data : manager->Pending() | std::views::values) {
            const double due = (data.addTime.AddSeconds(data.fireTime) - now).count() / kMsPerSecond;
            answer["pending"].push_back({{"id", data.id}, {"title", data.title}, {"due", due}});
        }
    }
    const auto& device = dynamic_cast<platform::DesktopNotifications&>(engine::Use<platform::LocalNotifications>());
    answer["scheduled"] = Json::array();
    for (const auto& scheduled : device.State().scheduled) {
        const double due = (scheduled.dueMs - engine::Time::WallClockMs()) / kMsPerSecond;
        answer["scheduled"].push_back(
            {{"id", scheduled.notification.id}, {"title", scheduled.notification.title}, {"due", due}});
    }
    answer["shown"] = device.State().shown;
}

const Driver::Commands kCommands = {{"focus", Focus}, {"notifications", Notifications}};

}  // namespace
}  // namespace frizo::drive
