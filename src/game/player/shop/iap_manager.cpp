// The purchase manager's dealings with the store and the shops.
#include "game/player/shop/iap_manager.h"

#include "game/analytics/firebase_manager.h"
#include "game/foundation/localization/localization.h"
#include "game/foundation/tables/purchase_table.h"
#include "game/server/network_manager.h"

namespace frizo {
namespace {

using platform::PurchaseFailureReason;
using platform::Store;

constexpr const char* kUnknown = "unknown";
constexpr const char* kStoreFailure = "StoreProduct";
// What a buy button says while the store has told no price.
constexpr const char* kBuyWithoutPrice = "Purchase_Buy";
// The game's own names of its products, by their store id.
constexpr const char* kOwnNamePrefix = "Store_";

}  // namespace

REGISTER_COMPONENT(FrizoIAPManager);

// Can be called again. Once the store has answered, a further call replaces the loading indicator
// and takes up an interrupted purchase, but does not set the store up a second time.
void FrizoIAPManager::Initialize(std::function<void(bool)> loadingIndicator) {
    LogDebug("[IAP]Initialize() Called");
    LoadingIndicator = std::move(loadingIndicator);
    if (Initialized) {
        RequeueInterruptedPurchase();
        return;
    }
    // The state of restoring and buying is reset before the store starts, because the listener may
    // deliver purchases as soon as it is connected.
    CompletedRestoreProducts.clear();
    RestoreTransactions = true;
    Buying = false;
    WaitingListForRestoreProducts.clear();

    std::vector<platform::ProductDefinition> products;
    // The store learns its products from the purchase table, where globalID becomes the id by
    // which the rest of this class looks them up.
    for (const IAPProduct& row : Table<FrizoPurchaseTable>().products) {
        products.push_back({row.globalID, row.type, row.googlePlayID, row.appleAppStoreID, row.price});
    }
    platform::StoreListener listener;
    listener.onInitialized = Bind([this] { OnInitialized(); });
    listener.onInitializeFailed = Bind([this](auto reason) { OnInitializeFailed(reason); });
    listener.onPurchase = Bind([this](const Product& product) { OnPurchaseDelivered(product); });
    listener.onPurchaseFailed =
        Bind([this](const Product& product, auto reason) { OnPurchaseFailed(product, reason); });
    listener.onPurchaseDeferred = Bind([this](const Product& product) { ListenDeferredPurchase(product); });
    Use<Store>().Initialize(std::move(products), std::move(listener));
}

void FrizoIAPManager::OnInitialized() {
    LogDebug("[IAP]OnInitialized()");
    // Initialized is set when the restoration has ended, whether or not it succeeded. Until then
    // BuyProduct refuses and FindProduct returns null, so new purchases do not mix with restored
    // ones.
    RestoreTransaction([this] { Initialized = true; });
    for (const Product& product : Use<Store>().Products()) {
        const platform::ProductMetadata& about = product.metadata;
        LogDebug("[IAP] Product Info = Name {0}\nDesc {1}\nCurrencyCode {2}\nPrice {3}\n", about.localizedTitle,
                 about.localizedDescription, about.isoCurrencyCode, about.localizedPriceString);
    }
}

void FrizoIAPManager::OnInitializeFailed(platform::InitializationFailureReason reason) {
    LogWarning("[IAP]OnInitializeFailed() - error = {0}", EnumName(reason));
    // Initialized means that the start is over, not that the store works. Both flags are needed:
    // BuyProduct refuses because of the first, and the second lets it name the right reason.
    StoreUnavailable = true;
    Initialized = true;
}

void FrizoIAPManager::RestoreTransaction(std::function<void()> callback) {
    Use<Store>().RestoreTransactions(Bind([callback](bool success) {
        LogDebug("[IAP]Restoration {}", success);
        // The callback gets no word of success or failure, so callers can use it to go on but not
        // to judge the outcome.
        if (callback) {
            callback();
        }
    }));
}

void FrizoIAPManager::BuyProduct(const std::string& productId, bool fromShopLayout, ResultCallback callback,
                                 std::function<void()> btnCallback) {
    // Refused before any member changes, so the callback and the indicator of a purchase under way
    // stay as they are. The caller learns the reason through its own callback at once.
    if (!Initialized || StoreUnavailable) {
        if (callback) {
            callback(false, Initialized ? "Store Unavailable" : "IAP is not initialized");
        }
        return;
    }
    isShopLayout = fromShopLayout;
    ShowIndicator(true);
    // The callback, the id and the indicator are set before the store is asked, because its answer
    // comes through the listener, which relies on them.
    callbackFinish = std::move(callback);
    orderedId = productId;
    if (btnCallback) {
        btnCallbackFinish = std::move(btnCallback);
    }
    Use<Store>().InitiatePurchase(productId);
}

void FrizoIAPManager::OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) {
    LogEvent(product, false);
    LogInfo("[IAP]OnPurchaseFailed() - error = {0}", EnumName(reason));
    ShowIndicator(false);
    // A purchase that the player cancels ends here: it is logged and the indicator goes, but no
    // failure is sent to the server and the callback does not run.
    if (reason != PurchaseFailureReason::UserCancelled) {
        FailPurchase(product, reason);
    }
}

// The callback leaves with the request: by the time of the answer, another purchase may be under way.
void FrizoIAPManager::FailPurchase(const Product& product, PurchaseFailureReason reason) {
    // The exchange empties callbackFinish at once. The server's response is not looked at: any
    // response leads to the same message, while the store's own reason goes to the server with the
    // request.
    const auto report = [callback = std::exchange(callbackFinish, nullptr)](const IAPFailureResponse&) {
        if (callback) {
            callback(false, kStoreFailure);
        }
    };
    StartRoutine(FrizoNetworkManager::Instance()->ProcessIAPFailure(product.transactionId, EnumName(reason), report));
}

// Null for an unknown id and for any id before the start is over. The price and name methods below
// build on this and choose their own fallback.
const platform::StoreProduct* FrizoIAPManager::FindProduct(std::string_view id) const {
    return Initialized ? FindRow(Use<Store>().Products(), &Product::id, id) : nullptr;
}

std::string FrizoIAPManager::GetlocalizedPriceString(std::string_view purchaseID) const {
    const Product* const product = FindProduct(purchaseID);
    // A price of 4.99 in US dollars reads "4.99 USD".
    return product ? Format("{0} {1}", product->metadata.localizedPrice, product->metadata.isoCurrencyCode) : kUnknown;
}

std::string FrizoIAPManager::GetlocalizedProductName(std::string_view purchaseID) const {
    const Product* const product = FindProduct(purchaseID);
    if (!product) {
        return kUnknown;
    }
    const std::string& title = product->metadata.localizedTitle;
    // Google Play can add the app's name in brackets, so the title is cut at the first one: "Coins
    // (Game)" loses "(Game)". Without a bracket, find returns npos and substr keeps the whole
    // title.
    return title.substr(0, title.find('('));
}

std::string FrizoIAPManager::PriceToShow(std::string_view purchaseID) const {
    // Meant for buttons: where GetlocalizedPriceString would say "unknown", this gives a general
    // text to buy.
    return FindProduct(purchaseID) ? GetlocalizedPriceString(purchaseID) : Localized(InGame, kBuyWithoutPrice);
}

std::string FrizoIAPManager::NameToShow(std::string_view purchaseID) const {
    if (FindProduct(purchaseID)) {
        return GetlocalizedProductName(purchaseID);
    }
    // Without the store's title, the name comes from the game's own texts. Their key uses the
    // Google Play id on whichever platform the game runs, and an id missing from the table gives
    // an empty name.
    const IAPProduct* const row = Table<FrizoPurchaseTable>().GetProductById(purchaseID);
    return row ? Localized(Contents, kOwnNamePrefix + row->googlePlayID) : std::string();
}

void FrizoIAPManager::ShowIndicator(bool show) const {
    // Calling an empty std::function throws, and the indicator is optional.
    if (LoadingIndicator) {
        LoadingIndicator(show);
    }
}

void FrizoIAPManager::LogEvent(const Product& product, bool isSuccess) {
    std::string bundleName = product.id;
    // Spaces are taken out of the id for the log, so "gold pack 1" becomes "goldpack1".
    std::erase(bundleName, ' ');
    LogPairs pairs = WithUserInfo();
    pairs.emplace_back("BundleName", bundleName);
    pairs.emplace_back("isSuccess", isSuccess ? 1 : 0);
    // Reading the flag also clears it, so that the origin of this purchase does not stick to the
    // next event. Calling LogEvent twice for one purchase would therefore log the second under
    // "Shop".
    FrizoFirebaseManager::LogCustomEvent(std::exchange(isShopLayout, false) ? "ShopLayout" : "Shop", pairs);
}

}  // namespace frizo
