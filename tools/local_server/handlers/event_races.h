#pragma once

#include "game/server/records/event_records.h"
#include "local_server/call.h"
#include "local_server/handlers/event_schedule.h"

namespace frizo::local_server {

// What the fetch of all events says of the player's league and star races.
void AddRaces(const Call& call, EventFetchAllResponse& answer);

// The player's nickname, as rankings show it.
std::string NicknameOf(const Call& call);

// A claim only marks the record: the client pays what the rank is worth. The caller checks the time.
template <class Record>
EmptyRecord MarkRewarded(const Call& call, std::string_view kind, const EventRun& run, ErrorType missing) {
    std::optional<Record> record = call.Load<Record>(kind, run.eventSeq);
    Require(record.has_value(), missing);
    Require(record->rewardCompleted != "Y", ErrorType::ALREADY_ACQUIRED_REWARD_ITEM);
    record->rewardCompleted = "Y";
    record->rewardDt = call.now;
    call.Save(kind, run.eventSeq, *record);
    return {};
}

}  // namespace frizo::local_server
