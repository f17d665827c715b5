#pragma once

#include <functional>

#include "game/foundation/goods.h"
#include "game/screens/bases/screen_base.h"

namespace engine {
class Label;
}

namespace frizo {

// Sells a booster or an item for gold inside a stage. The game UI manager shows and hides it.
class FrizoUIPurchasePopUp : public FrizoOutGamePopUpUIBase {
  public:
    static void Describe(Schema<FrizoUIPurchasePopUp>& schema);

    bool bPopDialog = false;  // It is being shown.

    eGoodsType TargetGoods() const { return targetGoods; }
    // The action runs on every close, and has to hide the popup.
    void Initialize(eGoodsType goodsType, std::function<void()> action);
    void OnClickPurchase();
    void OnClickClose() override;
    void OnEscapeClick() override { OnClickClose(); }

  private:
    void SetItemStr(eGoodsType goodsType);
    void OpenShop();

    Handle<Label> txtTitle;
    Handle<Label> txtMsg;
    Handle<Label> txtPrice;
    std::vector<Handle<Node>> items;
    Handle<Node> objTop;
    Handle<Label> uiGoldCountLabel;
    int nPrice = 0;
    eGoodsType targetGoods = eGoodsType_NONE;
    std::function<void()> callback;
};

}  // namespace frizo
