#pragma once

#include "game/server/records/user_game_records.h"
#include "local_server/backend.h"

namespace frizo::local_server {

// Refuses the call unless the token is the player's.
void CheckToken(const Call& call, std::string_view token);
// Raises the player's one version counter.
SyncResponse NextVersion(const Call& call);
void AddGiftHeart(const Call& call, std::string_view fromNickname);
// The player's scripted team-mates say that many lines at once, as a busy team's chat holds after a day.
void TalkToThePlayer(const Call& call, int lines);
// The player's last uploaded record of goods and progress, if any.
std::optional<UserGameSyncParam> StoredGame(const Call& call);

template <class Response>
Response AnswerEmpty(const Call&) {
    return {};
}

template <ErrorType code>
EmptyRecord Refuse(const Call&) {
    throw Refusal{code};
}

}  // namespace frizo::local_server
