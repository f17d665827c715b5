/*
 * Draws one product's cell and passes its purchase click on. Init stores the product and the
 * purchase action, writes the price and then fills the parts of a bundle, a gold pack or the pass.
 * OnClickPurchase relies on that stored state, so Init must come first. The click also ends the
 * pass's tutorial, and it reaches the action only if a shop is in front and airplane mode is off.
 */
#include "game/player/shop/shop_bundle.h"

#include "engine/draw/label.h"
#include "engine/draw/panel.h"
#include "engine/draw/sprite.h"
#include "engine/motion/animator.h"
#include "engine/text/format.h"
#include "game/foundation/localization/localization.h"
#include "game/foundation/localization/text_util.h"
#include "game/player/shop/iap_manager.h"
#include "game/player/user_info.h"
#include "game/screens/bases/outgame_lessons.h"
#include "game/screens/overlays/toast_message.h"
#include "game/screens/ui_manager.h"
#include "game/server/connection_state.h"

namespace frizo {
namespace {

constexpr int kPassDescriptionRow = 91;
constexpr int kMarkLayer = 4;

struct Badge {
    std::string_view idPart;
    std::string_view textKey;
};

constexpr Badge kBadges[] = {
    {"Beginner", "Shop_BeginnerIcon"}, {"Super", "Shop_SuperIcon"}, {"Champion", "Shop_ChampionsIcon"}};

// "01" for "frizo.bundle.001".
std::string PictureNumber(const IAPProduct& product) {
    // The first digit is dropped and the rest of that run of digits kept, so 012 gives 12. An ID
    // without digits gives an empty string.
    constexpr std::string_view kDigits = "0123456789";
    const std::string& id = product.googlePlayID;
    const size_t first = id.find_first_of(kDigits);
    if (first == std::string::npos) {
        return {};
    }
    return id.substr(0, id.find_first_not_of(kDigits, first)).substr(first + 1);
}

// Whether nothing but a shop, or a dialog that leads to one, is in front.
bool IsShopInFront(const FrizoOutGameUIManager& ui) {
    // An open popup other than the shop blocks the purchase, even over a Ready screen.
    if (ui.CurPopUpUI && ui.CurPopUpUI->GetUIType() != eOutGamePopUpUIType_OutGameShop) {
        return false;
    }
    if (!ui.CurSubUI) {
        return true;
    }
    const eOutGameSubUIType screen = ui.CurSubUI->GetUIType();
    return screen == eOutGameSubUIType_Ready || screen == eOutGameSubUIType_Ready_ChampionsLeague ||
           screen == eOutGameSubUIType_Ready_EvilSpider;
}

}  // namespace

COMPONENT(FrizoUIShopBundle) {
    FIELDS(bundleName, coinLabel, listItemLabel, infiniteHeartObj, infiniteHeart, priceLabel, bundleSprite,
           coinSprites);
    FIELDS(bundleBadge, bundleBadgeLabel, challangePassAnim, extraGoldLabel, extraGoldDescLabel, extraGoldLabels);
    FIELDS(objTutoPop, panel, panel2);
    HANDLERS(OnClickPurchase);
}

void FrizoUIShopBundle::Init(ShopProductType productType, const IAPProduct& row, PurchaseAction purchaseEvent) {
    // The row is copied, so the click does not depend on the caller's list, which may be gone by
    // then.
    product = row;
    onClickPurchase = std::move(purchaseEvent);
    const Handle<FrizoIAPManager> purchases = FrizoIAPManager::Instance();
    priceLabel->SetText(purchases->PriceToShow(product.globalID));
    if (bundleName) {
        bundleName->SetText(purchases->NameToShow(product.globalID));
    }
    switch (productType) {
        case ShopProductType::Bundle:
            return ShowBundle();
        case ShopProductType::CoinPack:
            return ShowCoinPack();
        case ShopProductType::ChallangePass:
            return ShowPass();
    }
}

void FrizoUIShopBundle::ShowCoinPack() {
    coinLabel->SetText(Format("{0:N0}", product.coinPaymentCount));
    // An ID ending in 002 gives 2 and so the sprite at index 1. A missing number reads as 0 and is
    // raised to 1, and one beyond the list takes the last sprite.
    const int number = std::atoi(PictureNumber(product).c_str());
    bundleSprite->SetSprite(coinSprites.at(std::clamp<int>(number, 1, coinSprites.size()) - 1));
}

void FrizoUIShopBundle::ShowPass() {
    if (challangePassAnim) {
        challangePassAnim->Play("Shop_ChallengePass");
    }
    PlayMark();
    const int extra = Player().nExtraCoinAdd;
    if (extraGoldLabel) {
        extraGoldLabel->SetText(Format("+{0}", extra));
    }
    for (const Handle<Label>& label : extraGoldLabels) {
        label->SetText(Format("+{0}", extra));
    }
    extraGoldDescLabel->SetText(Localized(OutGame, kPassDescriptionRow, extra));
}

void FrizoUIShopBundle::ShowBundle() {
    coinLabel->SetText(Format("{0:N0}", product.coinPaymentCount));
    for (const Handle<Label>& label : listItemLabel) {
        label->SetText(Format("x{0}", product.itemPaymentCount));
    }
    // A period of 0 hides the heart. The text below is written in either case.
    infiniteHeartObj->SetActive(product.infiniteHeartPeriod != 0);
    infiniteHeart->SetText(
        Format("{0}{1}", product.infiniteHeartPeriod, TextUtil::GetUnitText(TextUtil::TimeUnit::Hour)));
    bundleSprite->SetSprite("shop_product_bubdle" + PictureNumber(product));
    // The badge nodes are touched only when the globalID contains one of the listed parts.
    for (const Badge& badge : kBadges) {
        if (Contains(product.globalID, badge.idPart)) {
            bundleBadge->SetActive(true);
            bundleBadgeLabel->SetText(Localized(OutGame, badge.textKey));
            PlayMark();
        }
    }
}

// challangePassAnim only decides whether the mark plays. The Animator that plays it is the one on
// the cell's own node.
void FrizoUIShopBundle::PlayMark() {
    if (challangePassAnim) {
        GetNode().GetComponent<Animator>()->Play("Shop_Mark_ani", kMarkLayer);
    }
}

void FrizoUIShopBundle::OnClickPurchase() {
    // Comes first, so the tutorial ends even if the click goes no further.
    EndTuto();
    const Handle<FrizoOutGameUIManager> ui = FrizoOutGameUIManager::Instance();
    // Without a UI manager there is no popup or screen to check, so the click goes on.
    if (ui && !IsShopInFront(*ui)) {
        return;
    }
    if (!FrizoConnectionState::IsAirplaneMode()) {
        onClickPurchase(product.globalID);
    } else if (ui) {
        ui->OpenPopUpUI(eOutGamePopUpUIType_AccountNoConnection);
    } else {
        ShowToast(FrizoUIToastMessage::kMiddle, "Toast_NoConnection");
    }
}

void FrizoUIShopBundle::setTuto() {
    objTutoPop->SetActive(true);
}

// Only the pass's cell takes part in the tutorial.
void FrizoUIShopBundle::EndTuto() {
    // Makes repeated calls do nothing: the node is hidden before the event is raised, so a second
    // call stops here.
    if (!objTutoPop || !objTutoPop->IsActive()) {
        return;
    }
    objTutoPop->SetActive(false);
    FrizoOutGameLessons::OnFinishAsked().Raise(eOutGameTutorialType_CHALLENGEPASS2);
    for (const Handle<Panel>& lifted : {panel, panel2}) {
        if (lifted) {
            lifted->layer = SortingLayer::Named("UI");
        }
    }
}

}  // namespace frizo
