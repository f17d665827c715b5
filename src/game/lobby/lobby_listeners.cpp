// What the features below the lobby ask of it through their events; the listeners go with the lobby.
#include "game/events/rankings/ranking_lists.h"
#include "game/lobby/lobby.h"
#include "game/player/shop/hearts/heart_storage.h"
#include "game/teams/leaderboard.h"
#include "game/teams/team_tab.h"

namespace frizo {
namespace {

// The loading panel of the centred tab, when that shows teams.
void ShowCentredLoading(const FrizoLobby& lobby, bool on) {
    const Handle<FrizoOutGameMainUIBase> centred = lobby.CurrUI();
    if (const Handle<FrizoUITeam> team = centred.As<FrizoUITeam>()) {
        team->ShowLoadingPanel(on);
    } else if (const Handle<FrizoUILeaderboard> board = centred.As<FrizoUILeaderboard>()) {
        board->ShowLoadingPanel(on);
    }
}

void OpenTeamTabForLives(FrizoLobby& lobby) {
    lobby.MoveTap(FrizoLobby::kTeamTab);
    SceneInstance<FrizoUITeam>()->Initialize(false);
}

}  // namespace

void FrizoLobby::ListenToFeatures() {
    FrizoUIStarRaceList::OnTeamViewClosed().Add(this, [this] { ShowStarRaceResult(); });
    FrizoUITeamRaceList::OnTeamViewClosed().Add(this, [this] { ShowTeamRaceResult(); });
    FrizoUITeamRaceList::OnBadgeStateAsked().Add(this, [this](bool offline) { SetBadgeState(offline); });
    FrizoUITeam::OnCentredLoadingAsked().Add(this, [this](bool on) { ShowCentredLoading(*this, on); });
    FrizoUIHeartStorage::OnTeamTabAsked().Add(this, [this] { OpenTeamTabForLives(*this); });
}

}  // namespace frizo
