#pragma once

#include <functional>

#include "game/foundation/tables/purchase_table.h"

namespace engine {
class Animator;
class Label;
class Panel;
class Sprite;
}  // namespace engine

namespace frizo {

NAMED_ENUM_CLASS(ShopProductType, Bundle, CoinPack, ChallangePass);

// One product's cell in a shop.
class FrizoUIShopBundle : public Component {
  public:
    using PurchaseAction = std::function<void(const std::string& globalID)>;

    static void Describe(Schema<FrizoUIShopBundle>& schema);

    // The pass's tutorial lifts these above its shade. They may be absent.
    Handle<Panel> panel;
    Handle<Panel> panel2;

    void Init(ShopProductType productType, const IAPProduct& row, PurchaseAction purchaseEvent);
    void OnClickPurchase();
    void setTuto();
    void EndTuto();

  private:
    void ShowCoinPack();
    void ShowPass();
    void ShowBundle();
    void PlayMark();

    Handle<Label> bundleName;
    Handle<Label> coinLabel;
    std::vector<Handle<Label>> listItemLabel;
    Handle<Node> infiniteHeartObj;
    Handle<Label> infiniteHeart;
    Handle<Label> priceLabel;
    Handle<Sprite> bundleSprite;
    std::vector<std::string> coinSprites;  // For the gold packs, by their number.
    Handle<Node> bundleBadge;
    Handle<Label> bundleBadgeLabel;
    Handle<Animator> challangePassAnim;
    Handle<Label> extraGoldLabel;
    Handle<Label> extraGoldDescLabel;
    std::vector<Handle<Label>> extraGoldLabels;
    Handle<Node> objTutoPop;
    IAPProduct product;
    PurchaseAction onClickPurchase;
};

}  // namespace frizo
