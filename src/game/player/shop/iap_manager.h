#pragma once

#include <functional>

#include "game/foundation/basics/ask_hook.h"
#include "game/foundation/basics/singleton.h"
#include "platform/store/store.h"

namespace frizo {

// Sells the products of the purchase table through the device's store, with the server as the judge of each
// transaction. The store hears that a purchase is settled only after it has been granted, and until then delivers it
// again at every start. docs/shop.md tells why each is granted exactly once.
class FrizoIAPManager : public SingletonMono<FrizoIAPManager> {
  public:
    using ResultCallback = std::function<void(bool success, const std::string& error)>;

    bool Initialized = false;  // Well or badly.
    bool StoreUnavailable = false;
    // The ids that the restore queue has granted, for the lobby to announce.
    std::vector<std::string> CompletedRestoreProducts;
    std::function<void()> btnCallbackFinish;

    void Initialize(std::function<void(bool show)> loadingIndicator);
    // Settles what earlier runs left pending. To be run once, after `Initialized` is set.
    Routine ConsumeWaitingListForRestoreProducts();
    bool HasCompletedWaitingListForRestoreProducts() const { return !CompletedRestoreProducts.empty(); }
    void RestoreTransaction(std::function<void()> callback = {});

    // A purchase that is cancelled or stays pending does not call back. The button callback runs when the player
    // dismisses the lobby's notice of the purchase; without one, that of the purchase before stays.
    void BuyProduct(const std::string& productId, bool fromShopLayout, ResultCallback callback,
                    std::function<void()> btnCallback = {});
    // These two give "unknown" for a product that the store does not list.
    std::string GetlocalizedPriceString(std::string_view purchaseID) const;
    std::string GetlocalizedProductName(std::string_view purchaseID) const;
    // What a shop shows: these, or else a plain "Buy" and the game's own name of the product, while the store has not
    // told them, as in local play, where it is not started.
    std::string PriceToShow(std::string_view purchaseID) const;
    std::string NameToShow(std::string_view purchaseID) const;

    // Whether the lobby can show a purchase now, which the lobby answers while it is there: true once its opening is
    // over. With no lobby there, it cannot.
    static inline AskHook<bool()> lobbyReady;
    // The lobby shows a purchase that has ended, with the button callback: it listens.
    static Event<std::string, std::function<void()>>& OnPresentAsked();

  private:
    using Product = platform::StoreProduct;

    void OnInitialized();
    void OnInitializeFailed(platform::InitializationFailureReason reason);
    void OnPurchaseDelivered(const Product& product);
    void OnPurchaseFailed(const Product& product, platform::PurchaseFailureReason reason);
    void ListenDeferredPurchase(const Product& product);

    Routine ProcessPurchase(Product product);
    void Grant(const Product& product, const std::string& owedKey);
    void Present(const Product& product);
    void RequeueInterruptedPurchase();
    void ConfirmPurchase(const Product& product);
    void FailPurchase(const Product& product, platform::PurchaseFailureReason reason);

    const Product* FindProduct(std::string_view id) const;
    void ShowIndicator(bool show) const;
    void LogEvent(const Product& product, bool isSuccess);

    ResultCallback callbackFinish;
    std::string orderedId;  // The product that the callback waits for. A slow payment for another may arrive first.
    std::function<void(bool)> LoadingIndicator;
    bool Buying = false;  // One transaction is being settled: that of the next field.
    Product productUnderWay;
    bool isShopLayout = false;
    bool RestoreTransactions = false;  // From Initialize until the restore queue has run.
    std::vector<Product> WaitingListForRestoreProducts;
};

}  // namespace frizo
