#pragma once

#include <map>

#include "engine/text/date_time.h"
#include "game/analytics/notifications/notification_data.h"
#include "game/foundation/basics/singleton.h"

namespace frizo {

// Keeps the reminders that the device shows while the game is in the background. Callers add and cancel them at any
// time, but the device hears of them only when the game loses the focus or quits, and every change of focus withdraws
// them again, so that none shows while the game is in front. The list lives in memory only.
class LocalNotificationManager : public SingletonMono<LocalNotificationManager> {
  public:
    // clang-format off
    NESTED_ENUM_CLASS(NotificationID,
        HeartCharge,
        TeamTournamentStart, TeamTournamentRewardBegin_1hour, TeamTournamentRewardBegin_24hour,
        StarTournamentStart, StarTournamentRewardBegin_1hour, StarTournamentRewardBegin_24hour,
        TeamChestStart, TeamChestRewardBegin_1hour, TeamChestRewardBegin_24hour,
        TreasureHuntStart, TreasureHuntRewardBegin_1hour, TreasureHuntRewardBegin_24hour);
    // clang-format on

    // The device's own numbers.
    static constexpr int PRIORITY_LOW = -1;
    static constexpr int PRIORITY_DEFAULT = 0;
    static constexpr int PRIORITY_HIGH = 1;
    static constexpr int IMPORTANCE_UNSPECIFIED = -1000;
    static constexpr int IMPORTANCE_MIN = 1;
    static constexpr int IMPORTANCE_LOW = 2;
    static constexpr int IMPORTANCE_DEFAULT = 3;
    static constexpr int IMPORTANCE_HIGH = 4;
    static constexpr int IMPORTANCE_MAX = 5;
    static constexpr int VISIBILITY_SECRET = -1;
    static constexpr int VISIBILITY_PRIVATE = 0;
    static constexpr int VISIBILITY_PUBLIC = 1;
    static constexpr int BADGE_ICON_NONE = 0;
    static constexpr int BADGE_ICON_SMALL = 1;
    static constexpr int BADGE_ICON_LARGE = 2;

    struct LocalNotificationData {
        int id = 0;
        std::string title;    // Localized already.
        std::string content;  // The same.
        int fireTime = 0;     // Seconds after addTime.
        DateTime addTime;
        int fixedTime = 0;  // Above 0: kept, but neither scheduled nor dropped.
    };

    static void Describe(Schema<LocalNotificationManager>& schema);

    void Start() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    // Due in `second` seconds. It replaces a reminder with the same id.
    void AddLocalNotification(int id, const std::string& title, const std::string& content, int second,
                              int fixedSeconds);
    void CancelScheduleNotification(int id);
    bool HasNotification(int key) const { return notificationDatas.contains(key); }
    // Withdraws everything from the device, and drops the reminders whose time has passed.
    void CancelAllScheduleNotifications();
    // Hands the device every reminder that is still ahead, with what remains of its delay.
    void SetLocalNotifications();
    void SetLocalNotification(const NotificationData::Record& data);
    void ClearAllLocalNotifications();

    const std::map<int, LocalNotificationData>& Pending() const { return notificationDatas; }

  private:
    // Runs the step; a failure is logged and leaves the list as far as it got.
    template <class Step>
    void Guard(Step step);

    std::map<int, LocalNotificationData> notificationDatas;
    // On a phone the activity and the plugin are two objects; the desktop's one service is both.
    platform::LocalNotifications* notifyObject = nullptr;
};

}  // namespace frizo
