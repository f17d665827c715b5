/*
 * The star count decides both the button's text and what a claim does: close the popup and open
 * the chest, or just close it. Both ways out run through OnClickClose, which also settles the star
 * chest tutorial if the player has not had it. Once the goods are collected from the chest, the
 * lobby plays its fly-ins and the player data is synced again.
 */
#include "game/events/rewards/star_chest_popup.h"

#include "engine/draw/label.h"
#include "game/events/rewards/free_chests.h"
#include "game/foundation/localization/localization.h"
#include "game/outgame/tutorial/outgame_tutorial_manager.h"
#include "game/outgame/ui_manager.h"
#include "game/player/user_info_manager.h"

namespace frizo {
namespace {

bool HasAChestOfStars() {
    return Player().GoodsInfo.Count(eGoodsType_STAR) >= kStarsForAChest;
}

void AfterCollecting(const ChestGoods& /*goods*/) {
    PlayLobbyFlyIns();
    FrizoUserInfoManager::Instance()->SyncData();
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

// This popup makes way for the chest, so that nothing waits behind the chest to come back.
void FrizoStarChestPopUpDialog::OnClaim() {
    // The stars are counted before the popup closes: 19 only close it, 20 open the chest as well.
    const bool hasStars = HasAChestOfStars();
    OnClickClose();
    if (hasStars) {
        OpenStarChest("Star Chest", AfterCollecting);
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
