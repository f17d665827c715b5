// The road of a delivered purchase: validated, recorded by the server, granted, and only then confirmed.
#include "game/foundation/save/cryp_player_prefs.h"
#include "game/foundation/tables/purchase_table.h"
#include "game/player/shop/iap_manager.h"
#include "game/player/user_info_manager.h"
#include "game/server/network_manager.h"
#include "platform/analytics/attribution.h"

namespace frizo {
namespace {

using platform::Receipt;
using platform::Store;
using ProcessResult = IAPFetchResponse::ProcessResult;

// Token under which ConfirmPurchase reports the price of a purchase to Attribution.
constexpr const char* kRevenueEventToken = "wepzab";
// Stored under the bare transaction id while a payment is deferred. Present compares with it and
// deletes the entry once the purchase is shown.
constexpr int kDeferredMarker = 1;

// Holds the event outside the manager, so the static OnPresentAsked can hand it out without a
// manager instance.
struct LobbyCalls : Service {
    Event<std::string, std::function<void()>> presentAsked;
};

// Stands from just before the server is asked to finish a transaction until its goods are in the wallet.
std::string OwedKey(const Receipt& receipt) {
    // Transaction 42 gives "iap:owed:42". The prefix keeps this mark apart from the deferred
    // marker, whose key is the bare transaction id.
    return "iap:owed:" + receipt.transactionId;
}

// Writes the month first and a 24-hour clock: two in the afternoon of 5 March 2021 becomes
// "03/05/2021 14:00:00".
std::string DateText(int64_t unixMs) {
    return DateTime::FromUnixMs(unixMs).ToString("MM/dd/yyyy HH:mm:ss");
}

// Joins the store's product data with one receipt into the record that Save sends. The fields
// common to both stores are filled first, and those of the other store keep their defaults.
ProductParam ParamOf(const platform::StoreProduct& product, const Receipt& receipt) {
    ProductParam param{.productId = product.storeSpecificId,
                       .productType = EnumName(product.type),
                       .localizedPrice = product.metadata.localizedPrice,
                       .isoCurrencyCode = product.metadata.isoCurrencyCode,
                       .receipt = product.receipt,
                       .transactionId = receipt.transactionId,
                       .purchaseDate = DateText(receipt.purchaseDate)};
    // Only Google Play is tested for, so a receipt of any other store is reported as an AppStore
    // one.
    if (receipt.store == platform::StoreName::GooglePlay) {
        param.store = "GooglePlay";
        param.packageName = receipt.packageName;
        param.purchaseToken = receipt.purchaseToken;
        param.purchaseState = EnumName(receipt.purchaseState);
    } else {
        param.store = "AppStore";
        param.orgTransactionId = receipt.originalTransactionId;
        param.orgPurchaseDate = DateText(receipt.originalPurchaseDate);
        param.cancellationDate = DateText(receipt.cancellationDate);
    }
    return param;
}

// None for a receipt that is not genuine.
std::vector<Receipt> ValidReceipts(const platform::StoreProduct& product) {
    // Runs on delivery and again in ProcessPurchase, since the waiting list keeps products and not
    // their receipts. A failed validation and an empty list of receipts look the same to the
    // callers.
    const auto receipts = Use<Store>().Validate(product.receipt);
    if (!receipts) {
        LogWarning("[IAP]The receipt for {} is not genuine", product.id);
    }
    return receipts.value_or(std::vector<Receipt>());
}

// What the server makes of a transaction: nothing yet, finished after an earlier attempt, or new and finished.
enum class Verdict { Pending, Resumed, New };

// How a transaction stands with the server.
enum class Standing { Unsettled, Unknown, Prepared, Finished };

// Reads the answer to Fetch. Only a missing record gives Unknown, which makes AskServer save the
// transaction. A result other than Finished or Prepare gives Unsettled, which ends the attempt
// without a verdict.
Standing StandingOf(const std::optional<IAPFetchResponse>& record) {
    LogDebug("[IAP]FetchPurchase = {}", record ? "old" : "new");
    if (!record) {
        return Standing::Unknown;
    }
    LogDebug("[IAP]ProcessResult = {}", record->processResult);
    if (record->processResult == EnumName(ProcessResult::Finished)) {
        return Standing::Finished;
    }
    return record->processResult == EnumName(ProcessResult::Prepare) ? Standing::Prepared : Standing::Unsettled;
}

// Reads the code of a Save, or of a Finish that failed. A successful Save leaves the transaction
// Prepared, so it still has to be finished. One that the server had finished before counts as
// Finished and not as an error.
Standing StandingOf(ErrorType code) {
    if (code == ErrorType::SUCCESS) {
        return Standing::Prepared;
    }
    return code == ErrorType::ALREADY_FINISHED_IAP_TX ? Standing::Finished : Standing::Unsettled;
}

// Returns at once with a result that the callbacks fill in later, through the copy they capture.
// If neither is called, the awaiting routine stays suspended until RequeueInterruptedPurchase
// stops it.
Pending<Standing> Fetch(const std::string& transactionId) {
    const Pending<Standing> standing;
    const Handle<FrizoNetworkManager> network = FrizoNetworkManager::Instance();
    // A failed request gives Unsettled and not Unknown, so that a network error is never taken for
    // a new transaction and saved.
    network->StartRoutine(network->FetchPurchase(
        transactionId, [standing](const std::optional<IAPFetchResponse>& record) { standing.Set(StandingOf(record)); },
        [standing](ErrorType) { standing.Set(Standing::Unsettled); }));
    return standing;
}

Pending<Standing> Save(const ProductParam& param) {
    const Pending<Standing> standing;
    const Handle<FrizoNetworkManager> network = FrizoNetworkManager::Instance();
    network->StartRoutine(network->SaveIAP(param, [standing](const auto&, ErrorType code) {
        LogDebug("[IAP]saveResult - {}", EnumName(code));
        standing.Set(StandingOf(code));
    }));
    return standing;
}

// Both a plain success and an "already finished" error end as Finished. After another error the
// owed mark stays, so a later attempt that finds the transaction finished still grants the goods.
Pending<Standing> Finish(const std::string& transactionId) {
    const Pending<Standing> standing;
    const Handle<FrizoNetworkManager> network = FrizoNetworkManager::Instance();
    network->StartRoutine(network->ProcessIAPFinish(
        transactionId, [standing](const IAPFinishResponse&) { standing.Set(Standing::Finished); },
        [standing](ErrorType code) { standing.Set(StandingOf(code)); }));
    return standing;
}

// Takes the transaction as far as the server lets it. The verdict is the awaiting routine's, which outlives this one.
Routine AskServer(ProductParam param, std::string owedKey, Verdict& verdict) {
    // A new transaction goes Unknown, Save, Prepared, Finish, Finished and ends as New. One that
    // was saved earlier starts at Prepared and ends as Resumed. One already finished skips both
    // steps and sets no mark.
    Standing standing = co_await Fetch(param.transactionId);
    const bool isNew = standing == Standing::Unknown;
    if (isNew) {
        standing = co_await Save(param);
    }
    if (standing == Standing::Prepared) {
        // The mark must be saved before the request leaves. If the app dies after the server has
        // finished the transaction but before the grant, this mark alone tells the next run that
        // the goods are still owed.
        CrypPlayerPrefs::SetBool(owedKey, true);
        CrypPlayerPrefs::Save();
        standing = co_await Finish(param.transactionId);
    }
    // For any other standing the verdict keeps the Pending that the caller gave it, and the
    // purchase stays unconfirmed.
    if (standing == Standing::Finished) {
        verdict = isNew ? Verdict::New : Verdict::Resumed;
    }
}

}  // namespace

void FrizoIAPManager::OnPurchaseDelivered(const Product& product) {
    LogInfo("[IAP]ProcessPurchase() - id = {0}, transactionID = {1}", product.id, product.transactionId);
    const std::vector<Receipt> receipts = ValidReceipts(product);
    // One deferred receipt is enough to hold back the whole product, even if others with it are
    // paid.
    const auto deferred = std::ranges::find_if(receipts, &Receipt::IsDeferred);
    if (receipts.empty()) {
        ShowIndicator(false);
    } else if (deferred != receipts.end()) {
        CrypPlayerPrefs::SetInt(deferred->transactionId, kDeferredMarker);
        LogInfo("Deferred IAP, Not bought yet!");
        // Nothing is confirmed here, so the purchase stays open with the store until the payment
        // is through.
        ShowIndicator(false);
    } else if (RestoreTransactions) {
        // Until the restore queue has run, deliveries are only collected.
        // ConsumeWaitingListForRestoreProducts then settles them one at a time.
        LogInfo("[IAP]Waiting List For Restore Product = {}", product.id);
        WaitingListForRestoreProducts.push_back(product);
    } else {
        StartRoutine(ProcessPurchase(product));
    }
}

void FrizoIAPManager::ListenDeferredPurchase(const Product& product) {
    LogInfo("Defered purchase listened");
    // Skips the waiting list. ProcessPurchase validates the receipts itself and turns the purchase
    // away if another is under way.
    StartRoutine(ProcessPurchase(product));
}

// An answer that restarts the app, as for an expired session, calls nobody back. The title then comes by here again.
void FrizoIAPManager::RequeueInterruptedPurchase() {
    // Without a purchase under way there is nothing to put back, and running routines are left
    // alone.
    if (!std::exchange(Buying, false)) {
        return;
    }
    // Ends the suspended ProcessPurchase, whose answer will not come, and with it a queue that
    // waits for Buying to clear.
    StopAllRoutines();
    ShowIndicator(false);
    // The list is cleared only when the queue has run to its end, so during a restore an
    // interrupted entry is still in it. Otherwise the purchase is added, and the flag sends later
    // deliveries to the list too.
    if (!std::exchange(RestoreTransactions, true)) {
        WaitingListForRestoreProducts.push_back(productUnderWay);
    }
}

// By index, so that a purchase which arrives meanwhile is settled too.
Routine FrizoIAPManager::ConsumeWaitingListForRestoreProducts() {
    for (size_t i = 0; i < WaitingListForRestoreProducts.size(); ++i) {
        const Product product = WaitingListForRestoreProducts[i];
        LogInfo("[IAP]Consume WaitingList For Restore Products = {}", product.metadata.localizedTitle);
        StartRoutine(ProcessPurchase(product));
        // ProcessPurchase refuses a second purchase while Buying is set, so each entry has to end
        // before the next starts. This relies on StartRoutine having run the routine as far as its
        // first wait, where Buying is already set.
        co_await While([this] { return Buying; });
    }
    LogDebug("[IAP]Complete ConsumeWaitingListForRestoreProducts!!");
    WaitingListForRestoreProducts.clear();
    RestoreTransactions = false;
}

// Settles one purchase at a time. The product is taken by value because the routine outlives the
// caller's reference. Leaving early without ConfirmPurchase keeps the purchase pending with the
// store.
Routine FrizoIAPManager::ProcessPurchase(Product product) {
    if (Buying) {
        LogError("[IAP]Bad Purchase Request. = True");
        ShowIndicator(false);
        co_return;
    }
    // The goods would be lost. The store delivers the purchase again at the next start.
    if (FrizoUserInfoManager::Instance()->IsProvisional()) {
        ShowIndicator(false);
        co_return;
    }
    LogInfo("[IAP]ProcessPurchase = {}", product.id);
    Buying = true;
    productUnderWay = product;
    Verdict verdict = Verdict::Pending;
    std::string owedKey;
    for (const Receipt& receipt : ValidReceipts(product)) {
        if (receipt.IsDeferred()) {
            // A deferred receipt leaves the verdict as it is, so alone it ends in no grant and no
            // confirmation.
            LogInfo("Deferred IAP, Not bought yet!");
        } else if (verdict == Verdict::Pending) {
            if (receipt.transactionId != product.transactionId) {
                LogError("[IAP]transactionID != product.transactionID = {} {}", receipt.transactionId,
                         product.transactionId);
            }
            // Receipts are tried until one gets a verdict, so the key ends up as that of the
            // receipt that was settled.
            owedKey = OwedKey(receipt);
            co_await AskServer(ParamOf(product, receipt), owedKey, verdict);
        }
    }
    // No wait follows, so the grant and the confirmation run through before another routine gets
    // its turn.
    Buying = false;
    ShowIndicator(false);
    if (verdict == Verdict::Pending) {
        co_return;
    }
    // A finished transaction without a mark has had its goods. If the app stopped between Grant
    // and the store's confirmation, the redelivered purchase comes here and is only confirmed.
    if (!CrypPlayerPrefs::HasKey(owedKey)) {
        LogInfo("[IAP]Already Finished Purchase :: {0} : {1}", product.transactionId, product.metadata.localizedTitle);
        ConfirmPurchase(product);
        co_return;
    }
    Grant(product, owedKey);
    ConfirmPurchase(product);
    Present(product);
    // A resumed purchase, or one for another product, leaves the callback waiting. It is emptied
    // before it runs, so a callback that orders again does not have its successor wiped.
    if (verdict == Verdict::New && product.id == orderedId && callbackFinish) {
        std::exchange(callbackFinish, nullptr)(true, {});
    }
}

// All that a frame saves is one commit: the goods arrive on disk as the mark goes.
void FrizoIAPManager::Grant(const Product& product, const std::string& owedKey) {
    LogInfo("[IAP]OnPurchaseSuccess() = {0}", product.metadata.localizedTitle);
    LogDebug("[IAP]Restore Product Sync = {}", product.id);
    CrypPlayerPrefs::DeleteKey(owedKey);
    Player().GoodsInfo.GetPackage(*Table<FrizoPurchaseTable>().GetProductById(product.id));
    if (RestoreTransactions) {
        CompletedRestoreProducts.push_back(product.id);
    }
}

void FrizoIAPManager::ConfirmPurchase(const Product& product) {
    LogEvent(product, true);
    LogInfo("[IAP]OnPurchaseConfirm() - item = {0}", product.id);
    Use<platform::Attribution>().TrackEvent({.token = kRevenueEventToken,
                                             .revenue = product.metadata.localizedPrice,
                                             .currency = product.metadata.isoCurrencyCode});
    // Until this call the store keeps delivering the purchase, so in ProcessPurchase it comes
    // after Grant.
    Use<Store>().ConfirmPendingPurchase(product);
}

void FrizoIAPManager::Present(const Product& product) {
    // The first test asks whether a lobby answers at all, the second whether it is ready. On
    // return the goods are already granted, and the deferred marker stays.
    if (!lobbyReady || !lobbyReady()) {
        return;
    }
    if (CrypPlayerPrefs::GetInt(product.transactionId) == kDeferredMarker) {
        LogInfo("[IAP]OnPurchaseFinishDeferred In Lobby");
        CrypPlayerPrefs::DeleteKey(product.transactionId);
    }
    OnPresentAsked().Raise(product.id, btnCallbackFinish);
}

Event<std::string, std::function<void()>>& FrizoIAPManager::OnPresentAsked() {
    return Use<LobbyCalls>().presentAsked;
}

}  // namespace frizo
