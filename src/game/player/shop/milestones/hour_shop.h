#pragma once

#include "game/player/shop/milestones/special_shop_table.h"
#include "game/screens/bases/screen_base.h"

namespace engine {
class Label;
}

namespace frizo {

// A pack's cell in the hourly shop.
class FrizoUIShopPack : public Component {
  public:
    static void Describe(Schema<FrizoUIShopPack>& schema);

    void Initialize(const SpecialShopData& data, bool isSoldOut);

  private:
    Handle<Label> packNameLabel;
    Handle<Node> coinObject;
    Handle<Label> coinCountLabel;
    Handle<Node> infHeartObject;
    Handle<Label> infHeartCountLabel;
    Handle<Node> randItemObject;
    Handle<Label> randItemCountLabel;
    Handle<Node> btnPurchase;
    Handle<Node> btnSoldOut;
};

// The two screens of the hourly shop, which never opens.
class FrizoUISpecialShophour : public FrizoOutGamePopUpUIBase {};
class FrizoUISpecialhourShop : public FrizoOutGamePopUpUIBase {};

}  // namespace frizo
