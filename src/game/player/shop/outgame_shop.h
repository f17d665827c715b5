#pragma once

#include <functional>

#include "game/screens/bases/screen_base.h"

namespace frizo {

class ShopShelf;

// The shop that other screens open when gold runs short.
class FrizoUIOutGameShop : public FrizoOutGamePopUpUIBase {
  public:
    struct FrizoUIOutGameShopOption : FrizoOutGameUIOptionBase {
        std::function<void()> callback;  // Runs just before the shop closes.
    };

    static void Describe(Schema<FrizoUIOutGameShop>& schema);

    std::function<void()> callback;  // The return action: runs once, after the next close.

    eOutGamePopUpUIType GetUIType() const override { return eOutGamePopUpUIType_OutGameShop; }
    void OnOpened(UIOption option) override;
    void OnClickClose() override;
    void BuyProduct(const std::string& globalID);

  private:
    void Initialize();

    Handle<ShopShelf> shelf;
};

}  // namespace frizo
