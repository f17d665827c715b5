#include "local_server/handlers/event_races.h"
#include "local_server/handlers/event_schedule.h"
#include "local_server/handlers/event_teams.h"
#include "local_server/handlers/handlers.h"

namespace frizo::local_server {
namespace {

// The schedule, and the player's standing in every event that is on.
EventFetchAllResponse FetchAll(const Call& call) {
    EventFetchAllResponse answer{ScheduledMasters(call)};
    AddRaces(call, answer);
    AddTeamEvents(call, answer);
    return answer;
}

EventPushResponse Push(const Call& call) {
    return ScheduledMasters(call);
}

}  // namespace

static void AddEventHandlers(Backend& backend) {
    backend.On(FrizoAPI::EventFetchAll, FetchAll);
    backend.On(FrizoAPI::EventPush, Push);
}

const Backend::Feature kEventFeature{"", AddEventHandlers};

}  // namespace frizo::local_server
