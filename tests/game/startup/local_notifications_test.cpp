/*
 * Adds reminders, moves the wall clock and switches the app between front and background to check
 * which reminders the device holds. While the game is in front they stay in the manager's list;
 * losing focus or quitting hands over those still ahead, and gaining focus takes them back. The
 * desktop device keeps its schedule in a file and needs a frame to notice what has fallen due.
 */
#include "engine/core/time.h"
#include "game/analytics/notifications/local_notification_manager.h"
#include "platform/notifications/desktop_notifications.h"
#include "support/game_test.h"

namespace frizo {
namespace {

using platform::DesktopNotifications;

class LocalNotificationsTest : public GameTest {
  protected:
    LocalNotificationsTest() { runtime.Step(); }

    void Add(int id, int seconds, int fixedSeconds = 0) {
        reminders->AddLocalNotification(id, "Title " + std::to_string(id), "Text", seconds, fixedSeconds);
    }
    // Moves only the wall clock and runs no frame. The product is taken in 64 bits.
    static void Pass(int seconds) { Time::ShiftWallClock(seconds * int64_t{1000}); }
    void Focus(bool focused) { runtime.Notify(focused ? AppEvent::FocusGained : AppEvent::FocusLost); }

    // The ids that the device holds, with their delays.
    std::map<int, int64_t> Scheduled() const {
        std::map<int, int64_t> scheduled;
        // Delays are in milliseconds from the current wall clock, sorted by id.
        for (const DesktopNotifications::Scheduled& one : device.State().scheduled) {
            scheduled[one.notification.id] = one.dueMs - Time::WallClockMs();
        }
        return scheduled;
    }

    Handle<LocalNotificationManager> reminders = LocalNotificationManager::Instance();
    DesktopNotifications& device = dynamic_cast<DesktopNotifications&>(Use<platform::LocalNotifications>());
};

TEST_F(LocalNotificationsTest, FocusLossHandsOverWhatIsAheadWithTheDelayThatRemains) {
    Add(4, 100);
    // The same id replaces the first entry: 10 seconds less the 4 that pass leave the 6000 below.
    Add(4, 10);
    Add(1, 4);  // Exactly due at the focus loss.
    Add(2, 3);  // Past by then.
    // The last argument makes this a fixed one, which is neither handed over nor dropped in this
    // test.
    Add(7, 1, 60);
    EXPECT_TRUE(Scheduled().empty()) << "Nothing reaches the device while the game is in front";

    Pass(4);
    Focus(false);
    EXPECT_THAT(Scheduled(), testing::ElementsAre(testing::Pair(4, 6000)));
    EXPECT_EQ(device.State().scheduled[0].notification.title, "Title 4");
    EXPECT_EQ(device.State().scheduled[0].notification.smallIcon, "notification");
    EXPECT_TRUE(device.State().scheduled[0].notification.isAutoCancel);
    // The passed one goes at the loss, the fixed one never.
    EXPECT_FALSE(reminders->HasNotification(2));
    // With no time left it is not handed over, but it leaves the list only once it is past, at the
    // next focus change.
    EXPECT_TRUE(reminders->HasNotification(1));
    EXPECT_TRUE(reminders->HasNotification(7));

    Pass(1);
    Focus(true);
    EXPECT_TRUE(Scheduled().empty());
    EXPECT_FALSE(reminders->HasNotification(1));
    EXPECT_TRUE(reminders->HasNotification(4));

    Pass(2);
    runtime.Notify(AppEvent::Quitting);
    // Quitting hands over just as a focus loss does: 4, 1 and 2 seconds have passed, so 3 of the
    // 10 remain.
    EXPECT_THAT(Scheduled(), testing::ElementsAre(testing::Pair(4, 3000)));
}

TEST_F(LocalNotificationsTest, ACancelledReminderIsWithdrawnFromTheListAndTheDevice) {
    Add(0, 60);
    Add(3, 60);
    Focus(false);
    // Cancelled after the handover, so it must go from both places. Zero counts as an id like any
    // other.
    reminders->CancelScheduleNotification(0);
    EXPECT_FALSE(reminders->HasNotification(0));
    EXPECT_THAT(Scheduled(), testing::ElementsAre(testing::Pair(3, 60000)));
}

// The desktop keeps the schedule in the data folder, and shows what falls due while the game is in the background; a
// desktop without a notification service shows nothing, and nothing fails.
TEST_F(LocalNotificationsTest, TheDeviceKeepsItsScheduleAndShowsWhatFallsDueInTheBackground) {
    Add(0, 30);
    Add(5, 300);
    Focus(false);
    EXPECT_EQ(DesktopNotifications().State().scheduled.size(), 2) << "A new run reads the same file";

    // One second past the first reminder's 30; the step after it lets the device notice.
    Pass(31);
    runtime.Step();
    EXPECT_THAT(Scheduled(), testing::ElementsAre(testing::Pair(5, testing::_)));
    EXPECT_THAT(device.State().shown, testing::ElementsAre(0));

    Focus(true);
    // In all 331 seconds have passed, beyond the second reminder's 300, but the focus gain had
    // already withdrawn it.
    Pass(300);
    runtime.Step();
    EXPECT_TRUE(device.State().shown.size() == 1) << "Nothing shows while the game is in front";

    Add(0, 30);
    Focus(false);
    Pass(31);
    runtime.Step();
    // The id falls due a second time, and the list of shown ones still holds it once.
    EXPECT_THAT(device.State().shown, testing::ElementsAre(0)) << "One of an id stays on the screen";
    EXPECT_EQ(FailureCount(), 0);
}

TEST(NotificationDataTest, TheBuilderKeepsAnIconForAnEmptyNameAndDropsTheAlpha) {
    const auto data = NotificationData::Builder(3, std::nullopt)
                          .SetSmallIcon("")
                          .SetLargeIcon("big")
                          .SetColor({1, 0.5f, 0, 0.2f})
                          .Build();
    EXPECT_EQ(data.smallIcon, "app_icon");
    EXPECT_EQ(data.largeIcon, "big");
    // Red 1 becomes ff, green 0.5 rounds up from 127.5 to 80, and blue 0 stays 00; the alpha of
    // 0.2 leaves no trace.
    EXPECT_EQ(data.color, 0xff8000);
    EXPECT_EQ(data.channel->id, "Frizo_Notifications");
}

}  // namespace
}  // namespace frizo
