#include "game/server/records/event_records.h"
#include "local_server/handlers/handlers.h"

namespace frizo::local_server {

// No event is scheduled.
static void AddEventHandlers(Backend& backend) {
    using enum FrizoAPI;
    backend.On(EventFetchAll, AnswerEmpty<EventFetchAllResponse>);
    backend.On(EventPush, AnswerEmpty<EventPushResponse>);
    for (const FrizoAPI api :
         {EventUpdateStarTournament, EventStarTournamentResult, EventStarTournamentReward, EventUpdateTeamChest,
          EventTeamChestResult, EventTeamChestReward, EventUpdateTeamTournament, EventTeamTournamentResult,
          EventTeamTournamentReward, EventUpdateChampsLeague, EventChampsLeagueResult, EventChampsLeagueReward}) {
        backend.On(api, Refuse<ErrorType::EVENT_NOT_FOUND>);
    }
}

const Backend::Feature kEventFeature{"", AddEventHandlers};

}  // namespace frizo::local_server
