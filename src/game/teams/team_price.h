#pragma once

#include <cstdint>
#include <string_view>

#include "game/server/records/team_records.h"

// The price of a new team, between its request and its answer. The server makes the team and leaves the gold to the
// game, so the name asked for is written down before the request leaves; the gold is spent on the answer or, when the
// answer was lost or the game stopped before it, once the game finds the player leading a team of that name. Either
// forgets the note in the frame that spends the gold, so it is spent once.
namespace frizo {

inline constexpr int kTeamPrice = 100;

void NoteTeamPriceDue(std::string_view teamName);
// On the answer that the team was made.
void PayTeamPrice();
// Pays what is due when the detail shows the player leading the team that was asked for.
void SettleTeamPrice(const TeamInfoDetailResponse& detail, int64_t userSeq);

}  // namespace frizo
