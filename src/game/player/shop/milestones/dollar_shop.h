#pragma once

#include "game/player/shop/milestones/special_shop_manager.h"
#include "game/screens/bases/screen_base.h"

namespace engine {
class Animator;
class Label;
}  // namespace engine

namespace frizo {

struct FrizoUIDollarShopOption : FrizoOutGameUIOptionBase {
    bool isShowSoldOutAnim = true;
};

// Offers the pack of a milestone level. Once that is bought, it shows the next pack as a preview.
class FrizoUIDollarShop : public FrizoOutGamePopUpUIBase {
  public:
    static void Describe(Schema<FrizoUIDollarShop>& schema);

    eOutGamePopUpUIType GetUIType() const override { return eOutGamePopUpUIType_DollarShop; }
    void OnOpened(UIOption option) override;
    void Purchase();
    void OnClickBtnInfo();
    void OnClickClose() override;
    void PlaySound(const std::string& soundName);
    // Takes the place of the purchase notice.
    static void ShowResult(const FrizoSpecialShopManager::Goods& goods);

  private:
    void Initialize(bool animateSoldOut);
    void ShowPack(const SpecialShopData& pack);
    void ShowSoldOut(const SpecialShopData* next, bool animate);

    Handle<Node> coinObject;
    Handle<Label> coinCountLabel;
    Handle<Node> itemObject;
    Handle<Label> itemCountLabel;
    Handle<Animator> anim;
    Handle<Node> purchaseBtn;
    Handle<Node> purchaseBtnDimmed;
    Handle<Label> purchaseLabel;
    Handle<Label> purchaseDimmedLabel;
    Handle<Animator> soldOutAnimator;
    Handle<Label> currPackageNameLabel;
    Handle<Label> nextPackageNameLabel;
    Handle<Label> soldOutLabel;
    Handle<Label> nextLevelLabel;
    Handle<Node> boxNext;
    SpecialShopData data;
};

struct FrizoUIDollarShopwarningOption : FrizoOutGameUIOptionBase {
    bool isLastPackage = false;
};

// Asks whether the player really wants to give the offer up.
class FrizoUIDollarShopWarning : public FrizoOutGamePopUpUIBase {
  public:
    static void Describe(Schema<FrizoUIDollarShopWarning>& schema);

    eOutGamePopUpUIType GetUIType() const override { return eOutGamePopUpUIType_DollarShop_Warning; }
    void OnOpened(UIOption option) override;
    void Confirm();
    void OnClickClose() override;

  private:
    Handle<Animator> anim;
};

// Writes the odds of drawing its goods into the label on its node.
class ItemOddsLabel : public Component {
  public:
    static void Describe(Schema<ItemOddsLabel>& schema);

    void OnEnable() override;

  private:
    eGoodsType goods = eGoodsType_NONE;
};

}  // namespace frizo
