#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/server/records/event_records.h"
#include "local_server/call.h"
#include "local_server/local_server.h"

namespace frizo::local_server {

// The kinds of live event, as the schedule table names them.
namespace event_kind {
constexpr std::string_view kLeague = "league";
constexpr std::string_view kStarRace = "star race";
constexpr std::string_view kTeamRace = "team race";
constexpr std::string_view kTeamChest = "team chest";
constexpr std::string_view kCheckmate = "checkmate";
constexpr std::string_view kTreasureHunt = "treasure hunt";
}  // namespace event_kind

// One run of an event: beginDt < rewardBeginDt <= rewardEndDt <= endDt.
struct EventRun {
    int64_t eventSeq = 0;
    int64_t beginDt = 0;
    int64_t rewardBeginDt = 0;
    int64_t rewardEndDt = 0;
    int64_t endDt = 0;

    bool IsPlayTime(int64_t now) const { return beginDt <= now && now < rewardBeginDt; }
    bool IsRewardTime(int64_t now) const { return rewardBeginDt <= now && now <= rewardEndDt; }
};

// The runs of that kind that are on now (beginDt <= now < endDt), one for each lane, the earliest first.
std::vector<EventRun> RunsOn(const Call& call, std::string_view kind);
std::optional<EventRun> RunOn(const Call& call, std::string_view kind);
// The run of that kind with that number, whether it is on or not.
std::optional<EventRun> FindRun(const Call& call, std::string_view kind, int64_t eventSeq);
// The run the player asks about. Refuses a run that is not on.
EventRun RequireRun(const Call& call, std::string_view kind, int64_t eventSeq);

// Replaces the plan of one kind. Refuses a plan whose spans cannot hold.
void PlanEvent(const Call& call, const EventPlan& plan);

// The masters of the runs that are on, with their rewards.
EventPushResponse ScheduledMasters(const Call& call);

}  // namespace frizo::local_server
