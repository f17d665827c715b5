// What the lobby presents each time it is shown, and the state of its event buttons.
#include "engine/draw/label.h"
#include "engine/ui/layout.h"
#include "game/foundation/localization/localization.h"
#include "game/outgame/lobby/lobby.h"
#include "game/outgame/ui_manager.h"
#include "game/player/user_info.h"

namespace frizo {

Routine FrizoLobby::StartDirecting() {
    ShowLevel();
    NotBuiltYet("FrizoLobby::StartDirecting");
    isDirectingEnded = true;
    co_return;
}

void FrizoLobby::ShowLevel() {
    const FrizoChampionsLeagueInfo& league = Player().ChampionsLeagueInfo;
    const std::string word = Localized(InGame, league.bIsChampionsLeague ? "Level_Ready_Stage" : "Level_Ready_Level");
    const int number = league.bIsChampionsLeague ? league.nChampionLeagueLevel + 1 : Level();
    for (const Handle<Label>& label : NowLevel) {
        label->SetText(Format("{0} {1}", word, number));
    }
}

void FrizoLobby::OnFinishDeferredPurchase(std::string finishedProduct, std::function<void()> btnCallback) {
    FrizoOutGameUIManager::Instance()->ShowRestoreProductPopup(finishedProduct, std::move(btnCallback));
    SetCoinCount();
}

void FrizoLobby::SetOpenContents() {
    NotBuiltYet("FrizoLobby::SetOpenContents");
}

void FrizoLobby::SetBadgeState(bool /*offline*/) {
    NotBuiltYet("FrizoLobby::SetBadgeState");
}

void FrizoLobby::SetChampionsLeague() {
    NotBuiltYet("FrizoLobby::SetChampionsLeague");
}

void FrizoLobby::ChildReposition() {
    uiLeftChild->Reposition();
    uiRightChild->Reposition();
}

}  // namespace frizo
