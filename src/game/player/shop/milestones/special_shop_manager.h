#pragma once

#include "game/player/shop/iap_manager.h"
#include "game/player/shop/milestones/special_shop_table.h"

namespace frizo {

// The packs that are offered, once each, at milestone levels. The hourly, daily and weekend shops never open.
class FrizoSpecialShopManager : public SingletonMono<FrizoSpecialShopManager> {
  public:
    using Goods = OrderedMap<eGoodsType, int>;

    static constexpr int kStagesBetweenPacks = 10;

    Goods dollarshopResult;  // The goods of the last pack, in the order granted.

    static bool CheckDollarShopShowable();
    // The pack of the player's stage, and of the stage ten further on. Null when there is none.
    static const SpecialShopData* GetDollarShopInfo();
    static const SpecialShopData* GetNextDollarShopInfo();
    // Closes the offer of the player's stage.
    static void SetDollarShopConfirmed();
    static Goods GetPurchasedRandomItem(const SpecialShopData& data);
    static void Purchase(const std::string& productId, FrizoIAPManager::ResultCallback callback,
                         std::function<void()> btnCallback);

    // Fills dollarshopResult for the wallet to grant, paid gold first, and closes that pack's offer. A purchase may be
    // settled stages later, so the pack is the last one that the player has reached.
    const Goods& DrawPack();

    // The shops that never open.
    static void CheckSpecialShopTime() {}
    static void CheckContainsDaily() {}
    static void UpdateTimer() {}
    static void ShowShopTutorial(SpecialShopType /*shopType*/, bool /*isOn*/) {}
    static void GetHourShopData() {}
    static bool IsAvailableSpecialShop(SpecialShopType /*shopType*/) { return false; }
    static bool CheckContainsHour(const std::vector<Range>& /*today*/, int /*hour*/) { return false; }
};

}  // namespace frizo
