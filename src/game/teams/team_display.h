#pragma once

#include <string>
#include <vector>

#include "game/foundation/prelude.h"

namespace engine {
class Label;
}

namespace frizo {

// How the team screens show a team's badge, size and type, and a place in a ranking.
std::string TeamBadgeSprite(int badge);
std::string MemberCountText(int count);
std::string TeamTypeText(const std::string& type);
// The first three places have marks of their own; any other shows its number.
void ShowRank(int64_t rank, const std::vector<Handle<Node>>& marks, Handle<Node> other, Handle<Label> otherLabel);
// The player's level: the stage to play next.
int PlayerLevel();
bool IsPlayer(int64_t userSeq);
// Whether the filter table lets the text through.
bool IsSafeText(std::string_view text);

}  // namespace frizo
