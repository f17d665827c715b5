#pragma once

#include "game/events/records/content_type.h"
#include "game/server/records/event_records.h"

// A rank reward between its claim and its payment. The server marks a claim before the client pays, so the reward of
// an event run is written down before the claim leaves, and paid exactly once: on the claim's answer, on the answer
// that it was claimed before, or when a later fetch shows the claim as made.
namespace frizo {

void SavePendingGrant(ContentType event, int64_t eventSeq, const EventRewardInfo& reward);
// Pays what waits for that run, if anything, and forgets it. True when something was paid.
bool PayPendingGrant(ContentType event, int64_t eventSeq);
// Drops what waits for a run whose claim did not arrive, so that it can be claimed again from the start.
void ForgetPendingGrant(ContentType event, int64_t eventSeq);
// Pays what waits for the runs whose records the fetch shows as claimed.
void SettlePendingGrants(const EventFetchAllResponse& fetch);

}  // namespace frizo
