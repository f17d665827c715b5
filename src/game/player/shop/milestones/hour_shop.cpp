/*
 * Fills a pack's cell from one SpecialShopData row, hiding each reward the pack lacks, and
 * registers two screens that add nothing to their base class.
 */
#include "game/player/shop/milestones/hour_shop.h"

#include "engine/draw/label.h"

namespace frizo {
namespace {

// An amount of zero or below hides the node, though the label still gets its text, such as x0.
void ShowAmount(Node& node, Label& label, int amount) {
    node.SetActive(amount > 0);
    label.SetText(Format("x{0}", amount));
}

}  // namespace

REGISTER_COMPONENT(FrizoUISpecialShophour);
REGISTER_COMPONENT(FrizoUISpecialhourShop);

COMPONENT(FrizoUIShopPack) {
    FIELDS(packNameLabel, coinObject, coinCountLabel, infHeartObject, infHeartCountLabel);
    FIELDS(randItemObject, randItemCountLabel, btnPurchase, btnSoldOut);
}

void FrizoUIShopPack::Initialize(const SpecialShopData& data, bool isSoldOut) {
    packNameLabel->SetText(data.packageName);
    ShowAmount(*coinObject, *coinCountLabel, data.coinCount);
    ShowAmount(*infHeartObject, *infHeartCountLabel, data.infiniteHeartTime);
    ShowAmount(*randItemObject, *randItemCountLabel, data.itemCount);
    btnPurchase->SetActive(!isSoldOut);
    btnSoldOut->SetActive(isSoldOut);
}

}  // namespace frizo
