#include "game/lobby/events/rewards/star_chest_popup.h"

#include "engine/draw/label.h"
#include "game/events/rewards/free_chests.h"
#include "game/foundation/localization/localization.h"
#include "game/lobby/badges/badge_progress.h"
#include "game/lobby/lobby.h"
#include "game/lobby/tutorial/outgame_tutorial_manager.h"
#include "game/player/user_info_manager.h"
#include "game/screens/ui_manager.h"

namespace frizo {
namespace {

bool HasAChestOfStars() {
    return Player().GoodsInfo.Count(eGoodsType_STAR) >= kStarsForAChest;
}

}  // namespace

COMPONENT(FrizoStarChestPopUpDialog) {
    schema.Inherit<FrizoOutGameUIBase>();
    FIELDS(buttonLabel);
    HANDLERS(OnClaim);
}

void FrizoStarChestPopUpDialog::OnOpened(UIOption option) {
    FrizoOutGamePopUpUIBase::OnOpened(std::move(option));
    buttonLabel->SetText(Localized(Contents, HasAChestOfStars() ? "StarCollect_Claim" : "StarCollect_Continue"));
}

// This popup makes way for the chest, so that nothing waits behind the chest to come back. The lobby's gauge empties
// as the chest opens and counts the stars again once its goods are collected, as for the button's own chest.
void FrizoStarChestPopUpDialog::OnClaim() {
    const bool hasStars = HasAChestOfStars();
    OnClickClose();
    if (!hasStars) {
        return;
    }
    const Handle<FrizoLobby> lobby = FrizoLobby::Instance();
    const auto collected = [lobby](const ChestGoods& /*goods*/) {
        if (lobby) {
            lobby->ClaimStarChest();
        } else {
            FrizoUserInfoManager::Instance()->SyncData();
        }
    };
    if (OpenStarChest("Star Chest", collected) && lobby) {
        lobby->StarGauge()->ResetProgress();
    }
}

void FrizoStarChestPopUpDialog::OnClickClose() {
    if (!Player().IsShowTutorial(eOutGameTutorialType_STARCHEST)) {
        Player().ShowTutorial(eOutGameTutorialType_STARCHEST);
        if (const Handle<FrizoOutGameTutorialManager> tutorials = FrizoOutGameTutorialManager::I()) {
            tutorials->OnFinishTutorial(eOutGameTutorialType_STARCHEST);
        }
    }
    FrizoOutGameUIManager::Instance()->ClosePopUpUI(this, true);
}

}  // namespace frizo
