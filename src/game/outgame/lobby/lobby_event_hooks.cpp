// The lobby's part in the live events: their buttons, the champions-league look of the Home page and the result lists
// that their buttons fetch. The rest of the button states, which these steps fit into, is lobby_badge_state.cpp.
#include "game/outgame/lobby/lobby.h"

namespace frizo {

// The star race, team race, team chest and check-mate buttons, while online.
void FrizoLobby::SetEventButtons() {
    NotBuiltYet("FrizoLobby::SetEventButtons");
}

// The treasure hunt's gift, while online.
void FrizoLobby::SetTreasureHuntButton() {
    NotBuiltYet("FrizoLobby::SetTreasureHuntButton");
}

// While online: joins the league or greets the player in it; otherwise the league button's own rule. Says whether
// the league has taken the Home page over, in which case the what-is-next button is the league's to set.
bool FrizoLobby::SetLeagueButtons() {
    NotBuiltYet("FrizoLobby::SetLeagueButtons");
    return false;
}

void FrizoLobby::SetChampionsLeague() {
    NotBuiltYet("FrizoLobby::SetChampionsLeague");
}

void FrizoLobby::InitializeChampionLeague() {
    NotBuiltYet("FrizoLobby::InitializeChampionLeague");
}

void FrizoLobby::ShowChampionsLeagueResult() {
    NotBuiltYet("FrizoLobby::ShowChampionsLeagueResult");
}

void FrizoLobby::ShowStarRaceResult() {
    NotBuiltYet("FrizoLobby::ShowStarRaceResult");
}

void FrizoLobby::ShowTeamRaceResult() {
    NotBuiltYet("FrizoLobby::ShowTeamRaceResult");
}

void FrizoLobby::ShowTeamChestResult() {
    NotBuiltYet("FrizoLobby::ShowTeamChestResult");
}

void FrizoLobby::OnClickCheckMate() {
    NotBuiltYet("FrizoLobby::OnClickCheckMate");
}

void FrizoLobby::OnClickZublinasGift() {
    NotBuiltYet("FrizoLobby::OnClickZublinasGift");
}

void FrizoLobby::OnClickCrownRush() {
    NotBuiltYet("FrizoLobby::OnClickCrownRush");
}

}  // namespace frizo
