// What the lobby presents each time it is shown, and the state of its event buttons.
#include "engine/draw/label.h"
#include "engine/ui/layout.h"
#include "game/foundation/localization/localization.h"
#include "game/outgame/lobby/lobby.h"
#include "game/outgame/ui_manager.h"
#include "game/player/shop/milestones/dollar_shop.h"
#include "game/player/user_info.h"

namespace frizo {

Routine FrizoLobby::StartDirecting() {
    ShowLevel();
    NotBuiltYet("FrizoLobby::StartDirecting");
    // Waits until the last restore popup has closed, so that the milestone offer does not open
    // over it.
    co_await AnnounceRestoredPurchases();
    OfferMilestonePack();
    isDirectingEnded = true;
}

// They have been granted already.
Routine FrizoLobby::AnnounceRestoredPurchases() {
    const Handle<FrizoOutGameUIManager> ui = FrizoOutGameUIManager::Instance();
    // The list is emptied as it is taken, so a later opening does not announce the same products
    // again. The loop walks its own copy, which stays intact while the routine is suspended.
    for (const std::string& product : std::exchange(FrizoIAPManager::Instance()->CompletedRestoreProducts, {})) {
        ui->ShowRestoreProductPopup(product);
        // Holds the next product back until no popup is open, so they appear one after another.
        co_await While([ui] { return static_cast<bool>(ui->CurPopUpUI); });
    }
}

void FrizoLobby::OfferMilestonePack() {
    Player().specialShopInfo.isDollarShopPurchased = false;
    if (FrizoSpecialShopManager::CheckDollarShopShowable()) {
        const auto option = std::make_shared<FrizoUIDollarShopOption>();
        option->isShowSoldOutAnim = false;
        FrizoOutGameUIManager::Instance()->OpenPopUpUI(eOutGamePopUpUIType_DollarShop, option);
    }
}

void FrizoLobby::ShowLevel() {
    const FrizoChampionsLeagueInfo& league = Player().ChampionsLeagueInfo;
    const std::string word = Localized(InGame, league.bIsChampionsLeague ? "Level_Ready_Stage" : "Level_Ready_Level");
    // Trophies count the stages won, so the stage to play is one further: 0 trophies show stage 1,
    // and 4 show stage 5. The ordinary level is shown as it is.
    const int number = league.bIsChampionsLeague ? league.nChampionLeagueLevel + 1 : Level();
    for (const Handle<Label>& label : NowLevel) {
        label->SetText(Format("{0} {1}", word, number));
    }
}

// The gold label is set again because the purchase may have changed the amount. This does not wait
// for the popup to be closed.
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

void FrizoLobby::OnClickStarCollectBtn() {
    NotBuiltYet("FrizoLobby::OnClickStarCollectBtn");
}

void FrizoLobby::OnClickWhatIsNextBtn() {
    NotBuiltYet("FrizoLobby::OnClickWhatIsNextBtn");
}

void FrizoLobby::OnClickStarSafe() {
    FrizoOutGameUIManager::Instance()->OpenPopUpUI(eOutGamePopUpUIType_StarSafe);
}

// Lays out both side columns again; LobbyComponentBase::Hide relies on it after switching a button
// off.
void FrizoLobby::ChildReposition() {
    uiLeftChild->Reposition();
    uiRightChild->Reposition();
}

}  // namespace frizo
