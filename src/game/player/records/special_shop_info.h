#pragma once

namespace frizo {

// Where the player stands with the packs that are offered at milestone levels.
struct FrizoSpecialShopInfo {
    int closedDollarShopLevel = 0;       // The last stage whose offer was bought or declined.
    bool isDollarShopPurchased = false;  // An offer was closed during this visit to the lobby. Not saved.

    void SaveClosedShopLevel() const;
    void LoadClosedShopLevel();
};

}  // namespace frizo
