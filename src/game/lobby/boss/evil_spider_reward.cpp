/*
 * Pays out the booster of a broken cylinder, shows the boss map's info pictures, and starts the
 * tutorial scroll when the highlight's clip ends. The classes reach the map through its Instance
 * and skip that step when the handle is empty. Closing the reward popup is also what lets the
 * map's ReturnSequence go on.
 */
#include "game/lobby/boss/evil_spider_reward.h"

#include "engine/motion/animator.h"
#include "game/lobby/boss/evil_spider.h"
#include "game/player/user_info_manager.h"
#include "game/player/wallet/lobby_item_get.h"
#include "game/screens/ui_manager.h"

namespace frizo {

COMPONENT(FrizoOutGameEvilSpiderReward) {
    schema.Inherit<FrizoOutGameUIBase>();
    FIELDS(objTuto, eItemType);
    HANDLERS(OnClick_Tuto);
}

void FrizoOutGameEvilSpiderReward::OnClick_Tuto() {
    objTuto->SetActive(false);
}

void FrizoOutGameEvilSpiderReward::OnClickClose() {
    // While the explanation is up, closing does nothing, by button or escape; OnClick_Tuto has to
    // hide it first.
    if (objTuto->IsActive()) {
        return;
    }
    FrizoGoods& wallet = Player().GoodsInfo;
    // Read before the goods are added, because EnqueueReward takes the old count and the gain
    // separately.
    const int before = wallet.Count(eItemType);
    if (wallet.AddUserGoods(eItemType, 1, "Boss")) {
        FrizoUserInfoManager::Instance()->SyncData();
        FrizoUILobbyItemGet::EnqueueReward(eItemType, before, 1);
    }
    if (const Handle<FrizoOutGameEvilSpider> map = FrizoOutGameEvilSpider::Instance()) {
        // Cleared even when adding the goods failed, since ReturnSequence would otherwise wait
        // forever.
        map->bIsRewardPopUp = false;
    }
    FrizoOutGameUIManager::Instance()->ClosePopUpUI(this, true);
}

COMPONENT(FrizoUIOutGameBossInfoDialog) {
    schema.Inherit<FrizoOutGameUIBase>();
    FIELDS(ani1, ani2);
}

void FrizoUIOutGameBossInfoDialog::OnOpened(UIOption option) {
    FrizoOutGamePopUpUIBase::OnOpened(std::move(option));
    ani1->Play("EvilSpider_Popup_Info01");
    ani2->Play("EvilSpider_Popup_Info02");
}

void FrizoUIOutGameBossInfoDialog::OnClickClose() {
    if (const Handle<FrizoOutGameEvilSpider> map = FrizoOutGameEvilSpider::Instance()) {
        // OnClickShowInfo hid the drag node when it opened this dialog.
        map->ShowDrag();
    }
    FrizoOutGameUIManager::Instance()->ClosePopUpUI(this, false);
}

COMPONENT(FrizoOutGameEvilSpiderBossTuto) {
    HANDLERS(EndTuto);
}

void FrizoOutGameEvilSpiderBossTuto::EndTuto() {
    if (const Handle<FrizoOutGameEvilSpider> map = FrizoOutGameEvilSpider::Instance()) {
        map->StartTutorialScroll();
    }
}

}  // namespace frizo
