#pragma once

#include <cstdint>
#include <span>

#include "game/server/records/team_records.h"

// The gold of a help, between its request and its answer. The server counts a help before the game pays for it, so the
// help is written down before the request leaves, and its gold is paid once: on the answer, on the answer that it was
// given before, or when a later chat list shows the player among the request's helpers. A list that does not show the
// request settles nothing, for it holds only the newest messages of one team.
namespace frizo {

inline constexpr int kHelpGold = 1;

void NoteHelpDue(int64_t msgSeq);
// Pays the help's gold if it is still due. True when it was.
bool PayHelp(int64_t msgSeq);
// Drops a help that the server refused, which it has not counted.
void ForgetHelp(int64_t msgSeq);
// Settles the helps that are due by the chat list that the server sent. Not before the player's record is loaded.
void SettleHelps(std::span<const TeamChat> chatList, int64_t userSeq);

}  // namespace frizo
