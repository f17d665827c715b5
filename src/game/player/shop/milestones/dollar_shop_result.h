#pragma once

#include "game/player/shop/milestones/special_shop_manager.h"
#include "game/screens/bases/screen_base.h"

namespace engine {
class Label;
class ScrollView;
class Sprite;
}  // namespace engine

namespace frizo {

// One kind of goods out of a pack.
class FrizoUIDollarShopUnit : public Component {
  public:
    static void Describe(Schema<FrizoUIDollarShopUnit>& schema);

    int itemCount = 0;

    void Initialize(eGoodsType itemType, int count);

  private:
    Handle<Sprite> itemSprite;
    Handle<Label> itemCountLabel;
};

// What the result popup is opened with.
struct FrizoUIDollarShopResultOption : FrizoOutGameUIOptionBase {
    FrizoSpecialShopManager::Goods goods;
};

// Reveals what a milestone pack held, one kind after the other.
class FrizoUIDollarShopResult : public FrizoOutGamePopUpUIBase {
  public:
    static void Describe(Schema<FrizoUIDollarShopResult>& schema);

    void OnOpened(UIOption option) override;

    void Initialize(const FrizoSpecialShopManager::Goods& goods);
    void Confirm();
    void OnClickClose() override { Confirm(); }

  private:
    Routine Reveal();

    Handle<ScrollView> scroll;
    std::vector<Handle<FrizoUIDollarShopUnit>> units;
};

}  // namespace frizo
