/*
 * Runs the popup that sells a milestone pack, the warning shown when the player leaves it
 * unbought, and a label for drawing odds. Initialize reads the offer from the special shop manager
 * and draws it either for sale or as sold out with a preview of the next pack. Purchase orders the
 * pack that was drawn, and its button callback later passes the granted goods to ShowResult, which
 * opens the result popup. Closing an unbought offer leads to the warning, which either records the
 * refusal or opens the shop again.
 */
#include "game/player/shop/milestones/dollar_shop.h"

#include "engine/draw/label.h"
#include "engine/motion/animator.h"
#include "game/foundation/localization/localization.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/player/shop/milestones/dollar_shop_result.h"
#include "game/player/user_info.h"
#include "game/screens/ui_manager.h"
#include "game/server/connection_state.h"

namespace frizo {
namespace {

using Offers = FrizoSpecialShopManager;

constexpr int kSoldOutRow = 107;
constexpr int kPackNameRow = 118;
constexpr int kOpenLevelRow = 140;

// Numbers the packs from 1 by their opening level. A pack that opens at twice kStagesBetweenPacks
// is number 3.
std::string NameOf(const SpecialShopData& pack) {
    return Localized(Contents, kPackNameRow, pack.openLevel / Offers::kStagesBetweenPacks + 1);
}

}  // namespace

COMPONENT(FrizoUIDollarShop) {
    schema.Inherit<FrizoOutGameUIBase>();
    FIELDS(coinObject, coinCountLabel, itemObject, itemCountLabel, anim, purchaseBtn, purchaseBtnDimmed, purchaseLabel);
    FIELDS(purchaseDimmedLabel, soldOutAnimator, currPackageNameLabel, nextPackageNameLabel, soldOutLabel);
    FIELDS(nextLevelLabel, boxNext);
    HANDLERS(Purchase, OnClickBtnInfo, PlaySound);
}

COMPONENT(FrizoUIDollarShopWarning) {
    schema.Inherit<FrizoOutGameUIBase>();
    FIELDS(anim);
    HANDLERS(Confirm);
}

COMPONENT(ItemOddsLabel) {
    FIELDS(goods);
}

void FrizoUIDollarShop::OnOpened(UIOption option) {
    FrizoOutGamePopUpUIBase::OnOpened(option);
    const auto shopOption = OptionAs<FrizoUIDollarShopOption>(option);
    // Opened without an option, the popup does not animate. A default FrizoUIDollarShopOption does
    // ask for the animation, which plays only if the pack is sold.
    Initialize(shopOption && shopOption->isShowSoldOutAnim);
}

// Draws the whole popup from the current state, so Purchase can call it again to refresh an open
// one. If no pack is offered, nothing is touched.
void FrizoUIDollarShop::Initialize(bool animateSoldOut) {
    const SpecialShopData* const pack = Offers::GetDollarShopInfo();
    if (!pack) {
        LogFailure("No pack is offered at this stage");
        return;
    }
    const SpecialShopData* const next = Offers::GetNextDollarShopInfo();
    const bool isClosed = Player().specialShopInfo.isDollarShopPurchased;
    // Keeps a copy of the pack whose price is shown: the next one after a purchase, or the current
    // one if it is unsold or the last. Purchase orders from this copy.
    data = isClosed && next ? *next : *pack;
    ShowPack(*pack);
    boxNext->SetActive(isClosed);
    if (isClosed) {
        ShowSoldOut(next, animateSoldOut);
    } else {
        anim->Play("Open");
    }
    // Exactly one of the two buttons is active, and only its label gets the price.
    const bool isOnSale = Offers::CheckDollarShopShowable();
    purchaseBtn->SetActive(isOnSale);
    purchaseBtnDimmed->SetActive(!isOnSale);
    const std::string price = FrizoIAPManager::Instance()->PriceToShow(data.productId);
    (isOnSale ? purchaseLabel : purchaseDimmedLabel)->SetText(price);
}

void FrizoUIDollarShop::ShowPack(const SpecialShopData& pack) {
    currPackageNameLabel->SetText(NameOf(pack));
    coinObject->SetActive(pack.coinCount > 0);
    coinCountLabel->SetText(Format("x{0}", pack.coinCount));
    itemObject->SetActive(pack.itemCount > 0);
    itemCountLabel->SetText(Format("x{0}", pack.itemCount));
}

// Without a next pack the name becomes the "all packs" text, and the sold-out text stands in place
// of the opening level.
void FrizoUIDollarShop::ShowSoldOut(const SpecialShopData* next, bool animate) {
    const std::string soldOut = Localized(Contents, kSoldOutRow);
    soldOutLabel->SetText(soldOut);
    nextPackageNameLabel->SetText(next ? NameOf(*next) : Localized(Contents, "DollarShop_AllPacks"));
    nextLevelLabel->SetText(next ? Localized(Contents, kOpenLevelRow, next->openLevel) : soldOut);
    soldOutAnimator->Rebind();
    // Without the animation the animator stays as Rebind leaves it.
    if (animate) {
        soldOutAnimator->Play(next ? "Outgame_DollarPakage_Open" : "Outgame_DollarPakage_Last", 0);
    }
}

// The grant closes the offer, also for a purchase that is settled later.
void FrizoUIDollarShop::Purchase() {
    // A slow payment for this pack has arrived while the offer was open.
    if (!Offers::CheckDollarShopShowable()) {
        // Draws the pack as sold, with the animation, and orders nothing.
        Initialize(true);
        return;
    }
    if (FrizoConnectionState::IsAirplaneMode()) {
        FrizoOutGameUIManager::Instance()->OpenPopUpUI(eOutGamePopUpUIType_AccountNoConnection);
        return;
    }
    // The callback captures no popup, so it can still run after this one is closed. Taking the
    // result with exchange empties it, so the same goods are not shown twice.
    Offers::Purchase(data.productId, {}, [] { ShowResult(std::exchange(Offers::Instance()->dollarshopResult, {})); });
}

void FrizoUIDollarShop::ShowResult(const Offers::Goods& goods) {
    const Handle<FrizoOutGameUIManager> ui = FrizoOutGameUIManager::Instance();
    // The notice is closed in either case, even if there is nothing to show after it.
    ui->ClosePopUpUI(nullptr, false);
    // The notice was that of another product, whose payment took longer.
    if (goods.empty()) {
        return;
    }
    // Cleared only once this pack's goods are shown. After the notice of another product it stays,
    // so that this pack's own notice can still lead here.
    FrizoIAPManager::Instance()->btnCallbackFinish = nullptr;
    auto option = std::make_shared<FrizoUIDollarShopResultOption>();
    option->goods = goods;
    ui->OpenPopUpUI(eOutGamePopUpUIType_DollarShop_Result, std::move(option));
}

void FrizoUIDollarShop::OnClickBtnInfo() {
    FrizoOutGameUIManager::Instance()->OpenPopUpUI(eOutGamePopUpUIType_ItemPercentage);
}

void FrizoUIDollarShop::OnClickClose() {
    const Handle<FrizoOutGameUIManager> ui = FrizoOutGameUIManager::Instance();
    // A bought pack closes directly. An unbought one goes through the warning, which is told
    // whether another pack will follow.
    if (Player().specialShopInfo.isDollarShopPurchased) {
        ui->ClosePopUpUI(this, true);
        return;
    }
    ui->ClosePopUpUI(this, false);
    const auto option = std::make_shared<FrizoUIDollarShopwarningOption>();
    option->isLastPackage = !Offers::GetNextDollarShopInfo();
    ui->OpenPopUpUI(eOutGamePopUpUIType_DollarShop_Warning, option);
}

void FrizoUIDollarShop::PlaySound(const std::string& soundName) {
    FrizoSoundManager::instance->PlayFx(soundName);
}

void FrizoUIDollarShopWarning::OnOpened(UIOption option) {
    FrizoOutGamePopUpUIBase::OnOpened(option);
    const auto warning = OptionAs<FrizoUIDollarShopwarningOption>(option);
    // A missing option is treated like a pack that is not the last.
    anim->Play(warning && warning->isLastPackage ? "Outgame_ItemBubble1" : "Outgame_ItemBubble2", 0);
}

// Only this button gives the offer up. Closing the warning in OnClickClose goes back to the shop
// instead.
void FrizoUIDollarShopWarning::Confirm() {
    Offers::SetDollarShopConfirmed();
    FrizoOutGameUIManager::Instance()->ClosePopUpUI(this, false);
}

void FrizoUIDollarShopWarning::OnClickClose() {
    const Handle<FrizoOutGameUIManager> ui = FrizoOutGameUIManager::Instance();
    ui->ClosePopUpUI(this, false);
    ui->OpenPopUpUI(eOutGamePopUpUIType_DollarShop);
}

void ItemOddsLabel::OnEnable() {
    const FrizoSpecialShopTable& table = Table<FrizoSpecialShopTable>();
    const SpecialProb* const prob = FindRow(table.probs, &SpecialProb::First, goods);
    // A weight of 5 in a total of 40 gives 12.5 and shows "12.5%", while 10 in 40 shows "25%"
    // without a decimal. Goods without a row show "0%", and the lower bound of 1 prevents a
    // division by zero.
    const double percent = prob ? 100.0 * prob->Second / std::max(table.TotalProb(), 1) : 0;
    GetNode().GetComponent<Label>()->SetText(Format("{0:0.#}%", percent));
}

}  // namespace frizo
