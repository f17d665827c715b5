#pragma once

#include "game/foundation/basics/singleton.h"

namespace frizo {

// Keeps the reminders that the device shows while the game is in the background.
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

    // Due in `second` seconds. It replaces a reminder with the same id.
    void AddLocalNotification(int id, const std::string& title, const std::string& content, int second,
                              int fixedSeconds);
    void CancelScheduleNotification(int id);
};

}  // namespace frizo
