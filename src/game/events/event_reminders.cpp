/*
 * Turns an event schedule into the list of notifications that still lie ahead of `now`. A lambda
 * walks the table of moments for one event, and the function calls it for the events whose unlock
 * level the player has reached. The clock is a parameter and nothing is stored, so the same
 * arguments give the same list.
 */
#include "game/events/event_reminders.h"

#include "game/foundation/const_value.h"
#include "game/server/records/event_records.h"

namespace frizo {
namespace {

using NotificationID = LocalNotificationManager::NotificationID;

constexpr int64_t kSecondMs = 1000;
constexpr int64_t kHourMs = 3600 * kSecondMs;
constexpr int64_t kDayMs = 24 * kHourMs;

struct Moment {
    const char* name;
    int64_t EventMSTInfo::* date;
    int64_t leadMs;
};

// In the order of each event's three notification ids.
constexpr Moment kMoments[] = {
    {"Start", &EventMSTInfo::beginDt, 0},
    {"HourEnd", &EventMSTInfo::rewardBeginDt, kHourMs},
    {"DayEnd", &EventMSTInfo::rewardBeginDt, kDayMs},
};

}  // namespace

std::vector<EventReminder> UpcomingReminders(const EventPushResponse& schedule, int level,
                                             const ChangeConstValue& unlocks, int64_t now) {
    std::vector<EventReminder> reminders;
    // The ids of an event are counted up from `firstId`, so the enum must keep them consecutive
    // and in the table's order.
    const auto add = [&](const EventMSTInfo& master, std::string_view eventName, NotificationID firstId) {
        int id = static_cast<int>(firstId);
        for (const Moment& moment : kMoments) {
            // With `rewardBeginDt` 90 minutes ahead, HourEnd gives 5400000 - 3600000 = 1800000 ms,
            // so 1800 seconds, while DayEnd is negative and left out.
            const int64_t delayMs = master.*moment.date - moment.leadMs - now;
            if (delayMs > 0) {
                reminders.push_back({static_cast<NotificationID>(id), fmt::format("Push_{}_{}", eventName, moment.name),
                                     static_cast<int>(delayMs / kSecondMs)});
            }
            // Counts on for a skipped moment too, or the next one would take its id.
            ++id;
        }
    };
    if (schedule.mstTeamTournament && level >= unlocks.UnlockedTeamRaceLevel) {
        add(*schedule.mstTeamTournament, "TeamRace", NotificationID::TeamTournamentStart);
    }
    if (level >= unlocks.UnlockedStarRaceLevel) {
        for (const EventMstStarTournament& master : schedule.mstStarTournament) {
            add(master, "StarRace", NotificationID::StarTournamentStart);
        }
    }
    if (schedule.mstTeamChest && level >= unlocks.UnlockedTeamChestLevel) {
        add(*schedule.mstTeamChest, "ZubkinsParty", NotificationID::TeamChestStart);
    }
    return reminders;
}

}  // namespace frizo
