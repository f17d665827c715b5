#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/foundation/prelude.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace frizo {

class FrizoUIDragController;

// How the team screens show a team's badge, size and type, and a place in a ranking.
std::string TeamBadgeSprite(int badge);
std::string MemberCountText(int count);
std::string TeamTypeText(const std::string& type);
// The type's word and its padlock: open for a team that anyone may join, shut for one that a leader lets in.
void ShowTeamType(const std::string& type, Label& text, Sprite& icon);
// The first three places have marks of their own; any other shows its number.
void ShowRank(int64_t rank, const std::vector<Handle<Node>>& marks, Handle<Node> other, Handle<Label> otherLabel);
// A part that opens from a row over its neighbours, as a menu or a button, goes in front of every row of the list, to
// the eye and to the finger: the rows after its own are drawn later.
void FloatOverRows(Node& part);
// A player who has chosen no name yet is shown by the word for a player.
std::string ShownName(const std::string& nickname);
// The player's level: the stage to play next.
int PlayerLevel();
bool IsPlayer(int64_t userSeq);
// Gives every drag router of a lobby tab the same tap action and the lobby's pager: a tap on nothing, in a list or
// beside it, runs `onClick`. A router that sits beside a list's scroll view hands vertical drags to that list.
void WireDragRouters(Node& screen, std::function<void()> onClick);
// The lobby's tab bar grows on a screen wider than the design; this lifts the screen's bottom rows and lists with it.
void KeepAboveLobbyBar(Node& screen);
// Whether the filter table lets the text through.
bool IsSafeText(std::string_view text);

}  // namespace frizo
