/*
 * Builds product cells for the shops and runs the shelf that shows them. Fill and OnClickMore both
 * go through ShowList, which clears the old cells, builds new ones, lays them out and then reveals
 * them by timer. Update keeps the purse in step with the wallet through shownGold, which Clear
 * resets. CountGoldFrom does the like for the lobby's label, holding the old figure until no popup
 * is up.
 */
#include "game/player/shop/shop_shelf.h"

#include "engine/draw/label.h"
#include "engine/motion/animator.h"
#include "engine/ui/anchor.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "game/foundation/user_permission.h"
#include "game/player/shop/cost_director.h"
#include "game/player/user_info.h"
#include "game/screens/ui_manager.h"

namespace frizo {
namespace {

constexpr std::string_view kBeginnersStoreId = "frizo.bundle.001";
constexpr float kRevealInterval = 0.05f;
constexpr size_t kCellsKeptInView = 2;
// The list's margin leaves room for the button, or takes that room over.
constexpr float kShortListBottom = 170;
constexpr float kLongListBottom = 40;

const char* TemplateOf(ShopProductType type, const IAPProduct& product) {
    if (type == ShopProductType::Bundle) {
        return product.googlePlayID == kBeginnersStoreId ? "shop/beginners_cell" : "shop/bundle_cell";
    }
    return type == ShopProductType::CoinPack ? "shop/coin_cell" : "shop/pass_cell";
}

// The ID is lowered first, so Challange and challange both mark a product that is no gold pack.
bool IsCoinPack(const IAPProduct& product) {
    return product.coinPaymentCount > 0 && !Contains(ToLower(product.globalID), "challange");
}

}  // namespace

std::vector<IAPProduct> ProductsOnSale() {
    // A copy, so that erasing rows leaves the table whole. Without a UserPermission in the scene
    // all rows stay.
    std::vector<IAPProduct> products = Table<FrizoPurchaseTable>().products;
    if (const auto switches = SceneInstance<UserPermission>()) {
        std::erase_if(products, [&](const IAPProduct& product) { return !switches->EnableBundles(product.globalID); });
    }
    return products;
}

Handle<FrizoUIShopBundle> MakeShopCell(ShopProductType type, const IAPProduct& product, Handle<Node> container,
                                       FrizoUIShopBundle::PurchaseAction purchase) {
    std::string name = product.globalID;
    // A globalID of "gold pack 1" names the cell goldpack1 and its button Buygoldpack1.
    std::erase(name, ' ');
    const Handle<Node> node = Instantiate(Templates::Get(TemplateOf(type, product)), container);
    node->SetName(name);
    node->Find("Buy")->SetName("Buy" + name);
    const Handle<FrizoUIShopBundle> cell = node->GetComponent<FrizoUIShopBundle>();
    cell->Init(type, product, std::move(purchase));
    return cell;
}

namespace {

bool IsAnyPopupUp() {
    const Handle<FrizoOutGameUIManager> ui = FrizoOutGameUIManager::Instance();
    return ui && ui->CurPopUpUI;
}

// Runs on the lobby, which it counts.
Routine CountLobbyGoldWhenSeen(int64_t before) {
    co_await Until([] { return !IsAnyPopupUp(); });
    // The wallet is read after the wait, so gold that changed meanwhile is in the count.
    CostDirector::OnLobbyGoldCountAsked().Raise(before, Player().GoodsInfo.GetGold(), {});
}

}  // namespace

void CountGoldFrom(int64_t before) {
    if (Player().GoodsInfo.GetGold() == before) {
        return;
    }
    // Equal figures hold the label still. With 500 before and 1500 now, it stays at 500 until the
    // routine asks for the count from 500 to 1500.
    CostDirector::OnLobbyGoldCountAsked().Raise(before, before, [before] { return CountLobbyGoldWhenSeen(before); });
}

COMPONENT(ShopShelf) {
    FIELDS(table, panelShowArea, showMoreBtn, objDrag, goldLabel, defaultBundleCount, defaultCoinCount);
    HANDLERS(OnClickMore);
}

void ShopShelf::Update() {
    const int64_t gold = Player().GoodsInfo.GetGold();
    // The first figure after Clear is written at once, without a count.
    if (!shownGold) {
        goldLabel->SetText(FormatNumber(gold, "N0"));
        shownGold = gold;
    } else if (gold != *shownGold && IsUncovered()) {
        // While the shelf is covered shownGold keeps the old figure, so the count still starts
        // from it later.
        CostDirector::UpdateCost(goldLabel, *shownGold, gold, "{0}");
        shownGold = gold;
    }
}

// Out of the lobby the shelf is the in-game shop, which no thank-you covers.
bool ShopShelf::IsUncovered() const {
    const Handle<FrizoOutGameUIManager> ui = FrizoOutGameUIManager::Instance();
    return !ui || !ui->CurPopUpUI || GetNode().IsInside(ui->CurPopUpUI->GetNode());
}

void ShopShelf::Fill(FrizoUIShopBundle::PurchaseAction purchase) {
    onPurchase = std::move(purchase);
    ShowList(false);
}

void ShopShelf::OnClickMore() {
    ShowList(true);
}

void ShopShelf::Clear() {
    // Stops a reveal still pending from the old list, which would otherwise step through the new
    // one.
    CancelInvoke();
    shownGold.reset();
    for (const Handle<Node>& cell : std::exchange(cellList, {})) {
        cell->SetActive(false);
        cell->Destroy();
    }
    showMoreBtn->SetActive(false);
    objDrag->SetActive(false);
}

void ShopShelf::ShowList(bool isLong) {
    Clear();
    Build(isLong);
    table->Reposition();
    showMoreBtn->SetActive(!isLong);
    objDrag->SetActive(isLong);
    panelShowArea->bottom = isLong ? kLongListBottom : kShortListBottom;
    panelShowArea->Apply();
    panelShowArea->GetNode().GetComponent<ScrollView>()->ResetPosition();

    // A long list leaves its first 2 cells showing and hides the rest for the reveal. A short one
    // hides all of them.
    animationCounter = isLong ? kCellsKeptInView : 0;
    for (size_t i = animationCounter; i < cellList.size(); ++i) {
        cellList[i]->SetActive(false);
    }
    StartItemAnimation();
}

// The last product is the pass, which only the lobby's tab sells.
void ShopShelf::Build(bool withAllCoinPacks) {
    const std::vector<IAPProduct> products = ProductsOnSale();
    const auto add = [this](ShopProductType type, const IAPProduct& product) {
        cellList.emplace_back(&MakeShopCell(type, product, &table->GetNode(), onPurchase)->GetNode());
    };
    int bundles = 0;
    int coins = 0;
    // Adding to i instead of subtracting from size() keeps an empty list out of the loop, as an
    // unsigned 0 - 1 would wrap round.
    for (size_t i = 0; i + 1 < products.size(); ++i) {
        if (products[i].itemPaymentCount > 0) {
            if (++bundles <= defaultBundleCount) {
                add(ShopProductType::Bundle, products[i]);
            }
        } else if (IsCoinPack(products[i]) && (++coins <= defaultCoinCount || withAllCoinPacks)) {
            add(ShopProductType::CoinPack, products[i]);
        }
    }
}

void ShopShelf::StartItemAnimation() {
    // animationCounter is the next cell to show. Each step shows one and books the next 0.05 s
    // later, until the list ends.
    if (animationCounter >= cellList.size()) {
        return;
    }
    const Handle<Node> cell = cellList[animationCounter++];
    cell->SetActive(true);
    cell->GetComponent<Animator>()->Play("Shop_Bundle_ani");
    Invoke(kRevealInterval, [this] { StartItemAnimation(); });
}

}  // namespace frizo
