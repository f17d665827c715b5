// The chests of the Home page that cost nothing but patience: the star chest and the what-is-next chest; and the
// star safe's button.
#include "game/outgame/lobby/lobby.h"
#include "game/outgame/ui_manager.h"

namespace frizo {

void FrizoLobby::OnClickStarCollectBtn() {
    NotBuiltYet("FrizoLobby::OnClickStarCollectBtn");
}

void FrizoLobby::OnClickWhatIsNextBtn() {
    NotBuiltYet("FrizoLobby::OnClickWhatIsNextBtn");
}

void FrizoLobby::OnClickStarSafe() {
    FrizoOutGameUIManager::Instance()->OpenPopUpUI(eOutGamePopUpUIType_StarSafe);
}

}  // namespace frizo
