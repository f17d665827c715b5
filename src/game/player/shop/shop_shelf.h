#pragma once

#include "game/player/shop/shop_bundle.h"

namespace engine {
class Anchor;
class Layout;
}  // namespace engine

namespace frizo {

// The rows of the purchase table that the feature switches allow.
std::vector<IAPProduct> ProductsOnSale();
// Makes the cell of a bundle, a gold pack or the pass, named after its product.
Handle<FrizoUIShopBundle> MakeShopCell(ShopProductType type, const IAPProduct& product, Handle<Node> container,
                                       FrizoUIShopBundle::PurchaseAction purchase);

// Counts the lobby's gold label up to the wallet, when there is a lobby and the gold has changed. While a popup
// covers the lobby the label keeps the old figure, and the count starts once the player can see it.
void CountGoldFrom(int64_t before);

// The product list of the shop popup and of the in-game shop (the include "shop/shelf"): two bundles and two gold
// packs, which appear one by one, and a button for the other gold packs. Its purse counts up to the wallet while
// nothing covers the shelf.
class ShopShelf : public Component {
  public:
    static void Describe(Schema<ShopShelf>& schema);

    // Shows the short list afresh.
    void Fill(FrizoUIShopBundle::PurchaseAction purchase);
    void Clear();
    void OnClickMore();

    void Update() override;

  private:
    void Build(bool withAllCoinPacks);
    void ShowList(bool isLong);
    void StartItemAnimation();
    bool IsUncovered() const;

    Handle<Layout> table;
    Handle<Anchor> panelShowArea;
    Handle<Node> showMoreBtn;
    Handle<Node> objDrag;
    Handle<Label> goldLabel;
    int defaultBundleCount = 2;
    int defaultCoinCount = 2;
    FrizoUIShopBundle::PurchaseAction onPurchase;
    std::vector<Handle<Node>> cellList;
    size_t animationCounter = 0;
    std::optional<int64_t> shownGold;  // What the purse shows; none until it is first written.
};

}  // namespace frizo
