#pragma once

#include <cstdint>
#include <vector>

#include "game/server/error_type.h"
#include "game/server/records/team_records.h"

// The gold of a help, between its request and its answer. The server counts a help before the game pays for it, so the
// help is written down before the request leaves, and its gold is paid once: on the answer, or on the refusal that it
// was given before. A help whose answer never came is sent again at the next sign-in, since only the server knows
// whether it was counted; a list of the chat cannot tell, for it holds the newest messages of one team only.
namespace frizo {

inline constexpr int kHelpGold = 1;

// The accept of each help that is due, as it was sent.
std::vector<TeamMessageParam> HelpsDue();
void NoteHelpDue(const TeamMessageParam& help);
// Settles a due help by the server's answer to its accept: pays it when the server counted it, now or before; drops
// it when the server refused it; keeps it while no answer came.
void SettleHelp(int64_t msgSeq, ErrorType code);

}  // namespace frizo
