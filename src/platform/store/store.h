#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/named_enum.h"
#include "engine/core/service.h"
#include "engine/data/json.h"

namespace platform {

NAMED_ENUM_CLASS(ProductType, Consumable, NonConsumable, Subscription);
NAMED_ENUM_CLASS(StoreName, GooglePlay, AppleAppStore);
NAMED_ENUM_CLASS(InitializationFailureReason, PurchasingUnavailable, NoProductsAvailable, AppNotKnown);
NAMED_ENUM_CLASS(PurchaseFailureReason, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable,
                 SignatureInvalid, UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown);
NAMED_ENUM_CLASS(PurchaseState, Purchased, Cancelled, Refunded, Deferred = 4);

// A product as the game registers it.
struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::string googlePlayId;
    std::string appleAppStoreId;
    double listPrice = 0;  // US dollars, for a store without a catalogue of its own.
};

struct ProductMetadata {
    std::string localizedTitle;
    std::string localizedDescription;
    std::string isoCurrencyCode;
    double localizedPrice = 0;
    std::string localizedPriceString;
};

// A product as the store reports it. The last two fields are filled for a purchase of it.
struct StoreProduct {
    std::string id;
    std::string storeSpecificId;
    ProductType type = ProductType::Consumable;
    ProductMetadata metadata;
    std::string transactionId;
    std::string receipt;
};

// What a genuine receipt says. Dates are Unix milliseconds.
struct Receipt {
    StoreName store = StoreName::GooglePlay;
    std::string productId;  // The store's own id.
    std::string transactionId;
    int64_t purchaseDate = 0;
    // Google Play only.
    std::string packageName;
    std::string purchaseToken;
    PurchaseState purchaseState = PurchaseState::Purchased;
    // App Store only.
    std::string originalTransactionId;
    int64_t originalPurchaseDate = 0;
    int64_t cancellationDate = 0;

    bool IsDeferred() const { return purchaseState == PurchaseState::Deferred; }

    JSON_FIELDS(store, productId, transactionId, purchaseDate, packageName, purchaseToken, purchaseState,
                originalTransactionId, originalPurchaseDate, cancellationDate)
};

// How the store reports, always in a later frame than the call that asked.
struct StoreListener {
    std::function<void()> onInitialized;
    std::function<void(InitializationFailureReason)> onInitializeFailed;
    // The purchase stays pending, and is delivered again at every start, until it is confirmed.
    std::function<void(const StoreProduct&)> onPurchase;
    std::function<void(const StoreProduct&, PurchaseFailureReason)> onPurchaseFailed;
    // An order has been placed that is yet to be paid for.
    std::function<void(const StoreProduct&)> onPurchaseDeferred;
};

// The device's app store. Reach it with engine::Use<platform::Store>().
class Store : public engine::Service {
  public:
    static std::unique_ptr<Store> MakeDefault();

    // Once connected, the store delivers the purchases that are pending.
    virtual void Initialize(std::vector<ProductDefinition> products, StoreListener listener) = 0;
    // Empty until it is connected.
    virtual const std::vector<StoreProduct>& Products() const = 0;
    virtual void InitiatePurchase(std::string_view id) = 0;
    // Leaves after this frame's settings are committed, so that what was granted is on disk first.
    virtual void ConfirmPendingPurchase(const StoreProduct& product) = 0;
    virtual void RestoreTransactions(std::function<void(bool success)> callback) = 0;
    // Checks a receipt on the device. Nothing for one that the store did not sign for this app.
    virtual std::optional<std::vector<Receipt>> Validate(std::string_view receipt) const = 0;
};

}  // namespace platform
