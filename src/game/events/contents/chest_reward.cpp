/*
 * Runs the chest popup from the drop to the collecting tap. OnOpened hands the option to
 * Initialize, which picks the skeleton, fills the slots and queues the fall and the idle. OnNext
 * starts the opening, ShowOpening brings out the goods and swaps the two colliders, and Claim runs
 * the callback and closes.
 */
#include "game/events/contents/chest_reward.h"

#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/motion/animator.h"
#include "engine/motion/skeleton.h"
#include "engine/ui/button.h"
#include "game/analytics/firebase_manager.h"
#include "game/foundation/localization/localization.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/foundation/tables/table_manager.h"
#include "game/screens/ui_manager.h"

namespace frizo {
namespace {

// The fall, the idle and the opening share this track, so an added animation waits for the one
// before it.
constexpr int kTrack = 0;
constexpr const char* kFallSound = "05";
constexpr const char* kStandByState = "Outgame_ChestReward_StandBy";
constexpr const char* kItemState = "Outgame_ChestReward_Item";

// How the opening of each chest is counted: its event, and the number of its feature among the lobby's badges.
struct OpeningEvent {
    eFrizoChestType chest;
    std::string_view name;
    int badgeNumber;
};

// gift2 has no row, so its opening is not counted.
constexpr OpeningEvent kOpeningEvents[] = {
    {eFrizoChestType::starchest, "StarCollect", 7},
    {eFrizoChestType::nextchest, "WhatIsNext", 2},
    {eFrizoChestType::teamchest, "ZubkinsParty", 5},
    {eFrizoChestType::gift1, "ZublinaGift", 8},
};

bool IsGift(eFrizoChestType type) {
    return type == eFrizoChestType::gift1 || type == eFrizoChestType::gift2;
}

}  // namespace

COMPONENT(FrizoUIChestRewardSlot) {
    FIELDS(rewardImg, rewardLabel);
}

COMPONENT(FrizoUIChestReward) {
    schema.Inherit<FrizoOutGameUIBase>();
    FIELDS(label, listRewardUI, rewardContainer, chest, gift, boxCollider, layerboxCollider, tapSound);
    HANDLERS(OnNext, Claim);
}

// The goods' pictures are named like their types.
void FrizoUIChestRewardSlot::Show(const FrizoGoodsInfo& goods) {
    rewardImg->SetSprite(EnumName(goods.eType));
    rewardLabel->SetText(Format("x{0}", goods.nCount));
}

void FrizoUIChestReward::OnOpened(UIOption option) {
    FrizoOutGamePopUpUIBase::OnOpened(option);
    if (const auto chestOption = OptionAs<FrizoUIChestRewardOption>(option)) {
        Initialize(chestOption->rewardList, chestOption->chestType, chestOption->claim);
    }
}

void FrizoUIChestReward::Initialize(const ChestGoods& rewardList, eFrizoChestType chestType,
                                    std::function<void()> callback) {
    // Both skeletons are hidden first, since an earlier opening may have shown the other one.
    chest->GetNode().SetActive(false);
    gift->GetNode().SetActive(false);
    label->GetNode().SetActive(true);
    label->SetText(Localized(Contents, "Chest_Touch"));
    tempChestType = chestType;
    tempRewardList = rewardList;

    skeletonAnim = IsGift(chestType) ? gift : chest;
    // This prefix makes the animation names: "gift" leads to gift_fall, gift_idle, gift_open and
    // gift_open_idle.
    key = IsGift(chestType) ? "gift" : "chest";
    skeletonAnim->GetNode().SetActive(true);

    openedChest = false;
    layerboxCollider->GetNode().SetActive(false);
    boxCollider->GetNode().SetActive(true);
    boxCollider->sound = tapSound;
    for (size_t slot = 0; slot < listRewardUI.size() && slot < rewardList.size(); ++slot) {
        listRewardUI[slot]->Show(rewardList[slot]);
    }

    skeletonAnim->SetSkin(EnumName(chestType));
    // Clears what an earlier opening left on the track; otherwise the fall would queue behind it.
    skeletonAnim->ClearTrack(kTrack);
    skeletonAnim->AddAnimation(kTrack, key + "_fall", false).onStart = [] {
        FrizoSoundManager::instance->PlayFx(kFallSound);
    };
    // The goods' container wakes when the idle starts, which is after the fall has played out.
    skeletonAnim->AddAnimation(kTrack, key + "_idle", true).onStart = Bind([this] {
        rewardContainer->GetNode().SetActive(true);
        rewardContainer->Play(kStandByState);
    });
    ClaimCallBack = std::move(callback);
}

void FrizoUIChestReward::OnNext() {
    // The first tap counts the opening and empties tempRewardList, so later taps do not count it
    // again.
    if (tempRewardList) {
        LogOpening();
        tempRewardList.reset();
    }
    // At a second tap the opening may still be queued behind the idle. SetAnimation replaces what
    // is queued, and with it the onStart that would have called ShowOpening, so that is called
    // directly.
    if (openedChest) {
        skeletonAnim->SetAnimation(kTrack, key + "_open", false);
        ShowOpening();
        skeletonAnim->AddAnimation(kTrack, key + "_open_idle", false);
        return;
    }
    openedChest = true;
    label->SetText("");
    skeletonAnim->AddAnimation(kTrack, key + "_open", false).onStart = Bind([this] { ShowOpening(); });
    skeletonAnim->AddAnimation(kTrack, key + "_open_idle", false);
}

// The tap that opened the chest has made its sound; the one that collects is the goods' own.
void FrizoUIChestReward::ShowOpening() {
    // Both the queued animation and a second tap can lead here; an active layerboxCollider means
    // that the goods are already out.
    if (layerboxCollider->GetNode().IsActive()) {
        return;
    }
    boxCollider->sound.clear();
    layerboxCollider->GetNode().SetActive(true);
    boxCollider->GetNode().SetActive(false);
    rewardContainer->Play(kItemState);
}

void FrizoUIChestReward::Claim() {
    // The callback is taken out before it runs, so a second Claim finds it empty and just closes.
    if (const std::function<void()> callback = std::exchange(ClaimCallBack, nullptr)) {
        callback();
    }
    OnClickClose();
}

void FrizoUIChestReward::OnClickClose() {
    tempChestType = eFrizoChestType::None;
    rewardContainer->Rebind();
    for (const Handle<Node>& child : rewardContainer->GetNode().Children()) {
        child->SetActive(false);
    }
    FrizoOutGameUIManager::Instance()->ClosePopUpUI(this, true);
}

// Needs tempRewardList filled, so OnNext calls it before the reset. A starchest logs StarCollect
// with BadgeNumber 7, and a name and count for each of the goods.
void FrizoUIChestReward::LogOpening() {
    const OpeningEvent* const event = FindRow(kOpeningEvents, &OpeningEvent::chest, tempChestType);
    if (!event) {
        return;
    }
    LogPairs pairs = {{"BadgeNumber", int64_t{event->badgeNumber}}};
    for (const FrizoGoodsInfo& goods : *tempRewardList) {
        pairs.emplace_back(std::string(GetStringValue(goods.eType).value_or("")), int64_t{goods.nCount});
    }
    FrizoFirebaseManager::LogCustomEvent(event->name, WithUserInfo(std::move(pairs)));
}

}  // namespace frizo
