#pragma once

#include "game/screens/bases/screen_base.h"

namespace engine {
class Layout;
}

namespace frizo {

class FrizoUIShopBundle;

// The lobby's shop tab: the pass, every bundle and every gold pack. The list is built once.
class FrizoUIShop : public FrizoOutGameMainUIBase {
  public:
    static void Describe(Schema<FrizoUIShop>& schema);

    Handle<FrizoUIShopBundle> challangeBundle;  // Empty while the pass is not on sale.

    void BuyProduct(const std::string& globalID);
    // Pays the pass's extra gold for today's mission, when that was collected without a pass.
    static void CheckDailyMission(int64_t prevExpireDt);

    void Start() override;
    void Update() override;

  private:
    void Initialize();
    void RemoveBoughtPass();

    Handle<Layout> table;
    Handle<Node> borderLine;  // Between the bundles and the gold packs.
    Handle<Node> fixingNow;
    Handle<Node> shop;
};

}  // namespace frizo
