#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "local_server/call.h"

namespace frizo::local_server {

// What the server holds of one player, counted, so that a test can hold the server's record against the client's:
// "star race records", "star race rewarded", "star race due" (a run in its reward time, ranked and not yet paid),
// the same for "league", "gifts" waiting, "helps" sent to the player's requests, "helped" (the helps that the player
// has sent), "requests" for lives, "team" (1 when the player is a member), "team chest rewarded" and "treasure hunt
// rewarded" (the runs whose chest the player has claimed), "team chest due" (1 when the team has filled the running
// chest and the player has not claimed it), "gold" in the player's last uploaded record, and "purchases" that the
// server has finished for the player. Nothing for another name.
std::optional<int64_t> Count(const Call& call, std::string_view what);

}  // namespace frizo::local_server
