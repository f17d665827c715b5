#pragma once

#include "game/server/records/user_game_records.h"

// Translates between the player's record and the copy of it that the server keeps.
namespace frizo {

struct FrizoUserInfo;

// Gift hearts without an owner or a sender get the player's number, in the record too.
UserGameSyncParam MakeServerCopy(FrizoUserInfo& player, int64_t userSeq);
// Lays the copy over the record. True when the copy needed mending, and so should be uploaded again.
bool OverlayServerCopy(FrizoUserInfo& player, const UserGameFetchResponse& copy);

}  // namespace frizo
