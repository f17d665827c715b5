/*
 * Keeps reminders in memory and in a JSON file, and hands the due ones to ShowOnDesktop while the
 * game is in the background. The constructor loads the saved state, and each method that changes
 * it writes the whole of it back before returning. App events set the background flag, which Run
 * reads at an update before it looks for due reminders. A second file takes one line for each
 * request and each reminder that came due.
 */
#include "platform/notifications/desktop_notifications.h"

#include "engine/core/time.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "platform/notifications/session_bus.h"

namespace platform {
namespace {

struct Call {
    int64_t time = 0;
    std::string call;
    int id = 0;
    int64_t delay = 0;
    JSON_FIELDS(time, call, id, delay)
};

}  // namespace

std::unique_ptr<LocalNotifications> LocalNotifications::MakeDefault() {
    return std::make_unique<DesktopNotifications>();
}

std::filesystem::path DesktopNotifications::File() {
    return engine::DataFolder() / "notifications.json";
}

std::filesystem::path DesktopNotifications::CallsFile() {
    return engine::DataFolder() / "notifications.jsonl";
}

// A missing file reads as an empty object, and content that does not parse gives a default Saved;
// either way the run starts with no reminders.
DesktopNotifications::DesktopNotifications()
    : saved(engine::FromJson<Saved>(engine::ReadFile(File()).value_or("{}")).value_or(Saved())) {}

void DesktopNotifications::SetNotification(const Notification& notification) {
    NoteCall("SetNotification", notification.id, notification.delay);
    std::erase_if(saved.scheduled, [&](const Scheduled& one) { return one.notification.id == notification.id; });
    // The due moment is fixed here: a call at 1,000,000 ms with a delay of 5,000 falls due at
    // 1,005,000, even if the game restarts in between.
    saved.scheduled.push_back({notification, engine::Time::WallClockMs() + notification.delay});
    // The first channel seen with an id is the one kept; a later one with that id and another name
    // changes nothing.
    const Channel channel = notification.channel.value_or(Channel());
    if (std::ranges::none_of(saved.channels, [&](const Channel& known) { return known.id == channel.id; })) {
        saved.channels.push_back(channel);
    }
    Save();
}

void DesktopNotifications::CancelScheduleNotification(int id) {
    NoteCall("CancelScheduleNotification", id);
    std::erase_if(saved.scheduled, [id](const Scheduled& one) { return one.notification.id == id; });
    Save();
}

void DesktopNotifications::CancelAllScheduleNotification() {
    NoteCall("CancelAllScheduleNotification");
    saved.scheduled.clear();
    Save();
}

void DesktopNotifications::ClearAllLocalNotifications() {
    NoteCall("ClearAllLocalNotifications");
    saved.scheduled.clear();
    saved.shown.clear();
    Save();
}

void DesktopNotifications::Run(engine::Phase phase) {
    if (phase == engine::Phase::Update && isInBackground && !saved.scheduled.empty()) {
        ShowDue();
    }
}

void DesktopNotifications::OnAppEvent(engine::AppEvent event) {
    // Either event of a pair is enough: after FocusLost and Paused, Resumed alone ends the
    // background state.
    if (event == engine::AppEvent::FocusLost || event == engine::AppEvent::Paused) {
        isInBackground = true;
    } else if (event == engine::AppEvent::FocusGained || event == engine::AppEvent::Resumed) {
        isInBackground = false;
    }
}

// A reminder is shown once, whether or not the desktop has a service to show it: a phone would not keep it either.
void DesktopNotifications::ShowDue() {
    // One reading of the clock serves both the loop and the erase. With a second reading, a
    // reminder falling due in between would be erased without being shown.
    const int64_t now = engine::Time::WallClockMs();
    const auto isDue = [now](const Scheduled& one) { return one.dueMs <= now; };
    // Without this return the file would be rewritten at each background update while a reminder
    // waits.
    if (std::ranges::none_of(saved.scheduled, isDue)) {
        return;
    }
    for (const Scheduled& one : saved.scheduled) {
        if (isDue(one)) {
            const bool shown = ShowOnDesktop(one.notification.title, one.notification.text);
            NoteCall(shown ? "Shown" : "DueWithoutService", one.notification.id);
            // As on a phone, a notification shown again takes the place of the one of its id.
            if (std::ranges::find(saved.shown, one.notification.id) == saved.shown.end()) {
                saved.shown.push_back(one.notification.id);
            }
        }
    }
    std::erase_if(saved.scheduled, isDue);
    Save();
}

void DesktopNotifications::Save() const {
    engine::WriteFileAtomically(File(), engine::ToJson(saved));
}

void DesktopNotifications::NoteCall(std::string_view call, int id, int64_t delay) {
    engine::AppendToFile(CallsFile(),
                         engine::ToJson(Call{engine::Time::WallClockMs(), std::string(call), id, delay}) + '\n');
}

}  // namespace platform
