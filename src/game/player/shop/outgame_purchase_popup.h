/*
 * Declares the lobby's booster sale popup, whose opening option names the goods and carries a
 * callback for the close.
 */
#pragma once

#include <functional>

#include "game/foundation/goods.h"
#include "game/screens/bases/screen_base.h"

namespace engine {
class Label;
}

namespace frizo {

// Sells a booster for gold in the lobby.
class FrizoUIOutGamePurchasePopup : public FrizoOutGamePopUpUIBase {
  public:
    struct FrizoUIOutGamePurchaseOption : FrizoOutGameUIOptionBase {
        eGoodsType targetGoods = eGoodsType_NONE;
        std::function<void()> callback;  // Runs when the popup closes.
    };

    static void Describe(Schema<FrizoUIOutGamePurchasePopup>& schema);

    eGoodsType TargetGoods() const { return targetGoods; }
    void OnOpened(UIOption option) override;
    void OnClickPurchase();
    void OnClickClose() override;

  private:
    void OpenShop();

    Handle<Label> titleLabel;
    Handle<Label> descLabel;
    Handle<Label> priceLabel;
    std::vector<Handle<Node>> items;
    // Set by OnOpened from the option. OnClickPurchase and the shop's return action both read it.
    eGoodsType targetGoods = eGoodsType_NONE;
    // The price shown. The sale itself is given only the goods and the place.
    int nPrice = 0;
};

}  // namespace frizo
