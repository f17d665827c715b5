/*
 * Plays the part of a phone's store, with products in memory and unconfirmed orders in a database.
 * Requests from the game do not answer at once: they queue a report, and Run calls the queued
 * reports at the next Start phase, where the listener hears the result. A purchase goes from Offer
 * through the payment sheet to Charge, which stores the order before Deliver signs and reports it.
 * The order stays until the game confirms it and the Outgoing phase deletes it, so an unconfirmed
 * one is delivered again after the next Initialize.
 */
#include "platform/store/desktop_store.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/guarded.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/crypto/crypto.h"
#include "engine/draw/label.h"
#include "engine/input/input.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/recovery.h"
#include "platform/store/payment_sheet.h"
#include "platform/store/receipt_validator.h"

namespace platform {
namespace {

using namespace engine;

constexpr const char* kFileName = "store.db";
constexpr const char* kAppIdentifier = "frizo";
constexpr size_t kIdBytes = 12;

// The 12 random bytes become 24 hex digits.
std::string NewId() {
    return crypto::ToHex(crypto::RandomBytes(kIdBytes));
}

std::string TitleOf(const ProductDefinition& product) {
    const TextLookup& texts = Use<TextLookup>();
    const std::string key = "Contents/Store_" + product.googlePlayId;
    // The lookup's exists is tested before it is called, as it may be unset; the product's id then
    // serves as the title.
    return texts.exists && texts.exists(key) ? texts.find(key) : product.id;
}

// The payment sheet writes the price as the game's buttons do, the amount and then the currency's code, so that the
// player sees one price in both places.
StoreProduct Listed(const ProductDefinition& product) {
    // The number is rounded as well as the text, so that the two agree: 4.989 becomes 4.99 and
    // "4.99 USD".
    const double price = std::round(product.listPrice * 100) / 100;
    const std::string title = TitleOf(product);
    const std::string currency = "USD";
    return {product.id,
            product.googlePlayId,
            product.type,
            {title, title, currency, price, fmt::format("{:.2f} {}", price, currency)}};
}

}  // namespace

std::unique_ptr<Store> Store::MakeDefault() {
    return std::make_unique<DesktopStore>();
}

DesktopStore& DesktopStore::Get() {
    // With another kind of store in use, the cast to a reference throws std::bad_cast.
    return dynamic_cast<DesktopStore&>(Use<Store>());
}

Database& DesktopStore::Ledger() const {
    if (!ledger) {
        ledger = OpenOrSetAside(DataFolder() / kFileName, "The store's file");
        ledger->Script(
            "CREATE TABLE IF NOT EXISTS signing (key TEXT NOT NULL);"
            "CREATE TABLE IF NOT EXISTS orders (transactionId TEXT PRIMARY KEY, json TEXT NOT NULL);");
    }
    return *ledger;
}

// The table holds at most one key, since a row is added only when none is found. The key has to
// outlast the run: a receipt signed with an earlier key would not pass Validate.
std::string DesktopStore::PrivateKey() const {
    if (Rows rows = Ledger().Query("SELECT key FROM signing"); rows.Next()) {
        return crypto::FromHex(rows.Text(0)).value();
    }
    const std::string key = crypto::RandomBytes(crypto::kSigningKeySize);
    Ledger().Execute("INSERT INTO signing VALUES (?)", {crypto::ToHex(key)});
    return key;
}

std::vector<Receipt> DesktopStore::Orders() const {
    std::vector<Receipt> orders;
    // Opening the ledger would create the file, so a mere question about orders is answered
    // without it.
    if (!std::filesystem::exists(DataFolder() / kFileName)) {
        return orders;
    }
    for (Rows rows = Ledger().Query("SELECT json FROM orders ORDER BY rowid"); rows.Next();) {
        // A row that does not parse throws here, and Connect turns that into a failed
        // initialization.
        orders.push_back(FromJson<Receipt>(rows.Text(0)).value());
    }
    return orders;
}

void DesktopStore::Keep(const Receipt& order) {
    // On approval this replaces the row of the same transaction. SQLite gives the new row a new
    // rowid, so the order then comes last in Orders.
    Ledger().Execute("INSERT OR REPLACE INTO orders VALUES (?, ?)", {order.transactionId, ToJson(order)});
}

// Deferred orders count too, and so do confirmed ones until the Outgoing phase has deleted them.
int DesktopStore::PendingCount() {
    return static_cast<int>(Orders().size());
}

void DesktopStore::Initialize(std::vector<ProductDefinition> definitions, StoreListener newListener) {
    listener = std::move(newListener);
    products.clear();
    // Reports meant for the previous listener are dropped. This also removes a Connect still
    // waiting from an earlier call, which would otherwise list the products twice.
    reports.clear();
    Later([this, definitions] { Connect(definitions); });
}

void DesktopStore::Connect(const std::vector<ProductDefinition>& definitions) {
    std::vector<Receipt> pending;
    try {
        pending = Orders();
    } catch (const std::exception& error) {
        LogError("The store's orders cannot be read: {}", error.what());
        isAvailable = false;
    }
    if (!isAvailable) {
        listener.onInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
        return;
    }
    // The products must be listed before the pending orders go out, because Deliver looks them up
    // there. The listener hears that the store is ready before it hears of a purchase.
    std::ranges::transform(definitions, std::back_inserter(products), Listed);
    listener.onInitialized();
    for (const Receipt& order : pending) {
        Deliver(order, listener.onPurchase);
    }
}

void DesktopStore::Deliver(const Receipt& order, const std::function<void(const StoreProduct&)>& receiver) const {
    const auto listed = std::ranges::find(products, order.productId, &StoreProduct::storeSpecificId);
    // An order for a product that is no longer listed is not reported, but stays in the ledger for
    // a run that lists it again.
    if (listed == products.end()) {
        return;
    }
    // The listing is copied so that the transaction and its receipt do not end up in the entry of
    // products.
    StoreProduct purchase = *listed;
    purchase.transactionId = order.transactionId;
    purchase.receipt = SignReceipt(order, PrivateKey());
    receiver(purchase);
}

void DesktopStore::InitiatePurchase(std::string_view id) {
    Later([this, id = std::string(id)] { Offer(id); });
}

// A product that is paid for but unconfirmed is delivered again, and not sold a second time.
void DesktopStore::Offer(const std::string& id) {
    const auto listed = std::ranges::find(products, id, &StoreProduct::id);
    if (listed == products.end()) {
        listener.onPurchaseFailed({.id = id}, PurchaseFailureReason::ProductUnavailable);
        return;
    }
    const std::vector<Receipt> orders = Orders();
    const auto open = std::ranges::find(orders, listed->storeSpecificId, &Receipt::productId);
    // A second purchase is refused while a sheet is up or while this product's order still awaits
    // its payment.
    if (sheet || (open != orders.end() && open->IsDeferred())) {
        listener.onPurchaseFailed(*listed, PurchaseFailureReason::ExistingPurchasePending);
    } else if (open != orders.end()) {
        Deliver(*open, listener.onPurchase);
    } else {
        sheet = PaymentSheet::Show(listed->metadata, [this, product = *listed](bool pays) {
            // The player's answer is queued as well, so the charge runs from Run and not inside
            // the sheet's own callback.
            Later([this, product, pays] {
                if (pays) {
                    Charge(product);
                } else {
                    listener.onPurchaseFailed(product, PurchaseFailureReason::UserCancelled);
                }
            });
        });
    }
}

void DesktopStore::Charge(const StoreProduct& product) {
    Receipt order{.productId = product.storeSpecificId,
                  .transactionId = NewId(),
                  .purchaseDate = Time::WallClockMs(),
                  .packageName = kAppIdentifier,
                  .purchaseToken = NewId()};
    // Taking the outcome sets it back to Pay, so a chosen Decline, Defer or Forge affects one
    // payment.
    switch (std::exchange(nextOutcome, Outcome::Pay)) {
        case Outcome::Pay:
            // The order is stored before the game hears of it; if the run ends in between, the
            // next Connect delivers it.
            Keep(order);
            Deliver(order, listener.onPurchase);
            break;
        case Outcome::Decline:
            listener.onPurchaseFailed(product, PurchaseFailureReason::PaymentDeclined);
            break;
        case Outcome::Defer:
            // The state is set before storing and signing, so the ledger and both receipts say
            // Deferred.
            order.purchaseState = PurchaseState::Deferred;
            Keep(order);
            Deliver(order, listener.onPurchase);
            Deliver(order, listener.onPurchaseDeferred);
            break;
        case Outcome::Forge:
            // Deliver fills in the product and signs properly, then the receipt is swapped for one
            // signed with a throwaway key. The order is not stored, so it is not delivered again.
            Deliver(order, [&](StoreProduct forged) {
                forged.receipt = SignReceipt(order, crypto::RandomBytes(crypto::kSigningKeySize));
                listener.onPurchase(forged);
            });
            break;
    }
}

void DesktopStore::ApproveDeferred() {
    for (Receipt order : Orders()) {
        if (order.IsDeferred()) {
            order.purchaseState = PurchaseState::Purchased;
            Keep(order);
            Later([this, order] { Deliver(order, listener.onPurchase); });
        }
    }
}

void DesktopStore::ConfirmPendingPurchase(const StoreProduct& product) {
    if (!losesConfirmations) {
        // Only noted here; the row is deleted in the Outgoing phase. With losesConfirmations set,
        // the order stays and is delivered again later.
        confirmations.push_back(product.transactionId);
    }
}

// Consumables, which are all that this store sells, are not restored.
void DesktopStore::RestoreTransactions(std::function<void(bool)> callback) {
    Later([callback] { callback(true); });
}

std::optional<std::vector<Receipt>> DesktopStore::Validate(std::string_view receipt) const {
    // The check uses the public half of the ledger's key, so a receipt from Outcome::Forge gives
    // nothing.
    const ReceiptValidator validator{crypto::PublicKeyOf(PrivateKey()), kAppIdentifier};
    const std::optional<Receipt> genuine = validator.Validate(receipt);
    return genuine ? std::optional(std::vector{*genuine}) : std::nullopt;
}

void DesktopStore::Run(Phase phase) {
    if (phase == Phase::Start) {
        // On a phone the sheet is not the game's, so the game never hears of this press.
        if (sheet && Input::TakeBack()) {
            sheet->OnClickCancel();
        }
        // The list is emptied before the loop, so a report queued by a running one waits for the
        // next Start and does not disturb the iteration.
        for (const auto& report : std::exchange(reports, {})) {
            Guarded(this, "a report of the store", report);
        }
    } else if (phase == Phase::Outgoing) {
        for (const std::string& transactionId : std::exchange(confirmations, {})) {
            Ledger().Execute("DELETE FROM orders WHERE transactionId = ?", {transactionId});
        }
    }
}

}  // namespace platform
