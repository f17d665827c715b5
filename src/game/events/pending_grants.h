#pragma once

#include "game/events/contents/chest_rolls.h"
#include "game/server/records/content_type.h"
#include "game/server/records/event_records.h"
#include "game/server/records/progress_records.h"

// A reward between its claim and its payment. The server marks a claim before the client pays, so the reward of an
// event run, a rank's reward or a chest, is written down before the claim leaves, and paid exactly once: on the
// claim's answer, on the answer that it was claimed before, or when a later fetch shows the claim as made or no longer
// shows the run at all, since its event has ended.
namespace frizo {

void SavePendingGrant(ContentType event, int64_t eventSeq, const EventRewardInfo& reward);
// The chest of that run, rolled at its first claim and kept until it is paid, so that however often the claim is
// sent, and whenever it is paid, it is that chest. Empty, and nothing kept, when the chest cannot be filled.
std::optional<ChestGoods> KeepPendingChest(ContentType event, int64_t eventSeq);
// Pays what waits for that run, if anything, and forgets it. True when something was paid. The fly-ins of a chest
// are left for its popup, or the lobby, to play.
bool PayPendingGrant(ContentType event, int64_t eventSeq);
// Drops what waits for a run whose claim did not arrive, so that it can be claimed again from the start.
void ForgetPendingGrant(ContentType event, int64_t eventSeq);
// Pays what waits for the runs whose records the fetch shows as claimed.
void SettlePendingGrants(const EventFetchAllResponse& fetch);
// The same for the treasure hunt's gift, whose record comes with a fetch of its own.
void SettlePendingGrants(const UserTreasurehunt& hunt);
// Pays, from what was written down, what waits for the runs that the server's fetch no longer shows. Only for a fetch
// from the server: a copy kept on the device may be older than the claim.
void PayPendingGrantsOfEndedRuns(const EventFetchAllResponse& fetch);

}  // namespace frizo
