// The busiest lobby a player sees, for the speed and memory figures: every event running, and a team joined whose chat
// holds 40 lines, over the local server and its scripted team-mates.
#pragma once

#include <string>
#include <vector>

#include "drive/driver.h"

namespace frizo::measure {

// From a new player's first start to the team tab's chat; the lobby is left there.
void MakeLobbyBusy(drive::Driver& driver);
// The controls of the lobby's home tab that open something over it.
std::vector<std::string> LobbyOpeners();
// Taps the control as a finger would, without stepping the game.
void QueueTapOn(const std::string& control);
// Closes what is open over the lobby's home tab, opening the lobby anew if need be, and answers whether the tab is in
// reach again.
bool BackToLobby(drive::Driver& driver);

}  // namespace frizo::measure
