#pragma once

#include "engine/storage/database.h"
#include "platform/store/store.h"

namespace platform {

class PaymentSheet;

// A store that charges no money. It sells at the list prices, signs its receipts with a key that it makes on first use,
// and keeps every order in `store.db` of the data folder until the game confirms it.
class DesktopStore : public Store {
  public:
    // What comes of pressing Pay. Forge delivers a receipt that the store's key did not sign.
    NESTED_ENUM_CLASS(Outcome, Pay, Decline, Defer, Forge);

    Outcome nextOutcome = Outcome::Pay;  // For one payment.
    bool isAvailable = true;
    bool losesConfirmations = false;

    // The store in use, which must be this stand-in.
    static DesktopStore& Get();

    // The payments for the deferred orders arrive.
    void ApproveDeferred();
    int PendingCount();

    void Initialize(std::vector<ProductDefinition> definitions, StoreListener newListener) override;
    const std::vector<StoreProduct>& Products() const override { return products; }
    void InitiatePurchase(std::string_view id) override;
    void ConfirmPendingPurchase(const StoreProduct& product) override;
    void RestoreTransactions(std::function<void(bool)> callback) override;
    std::optional<std::vector<Receipt>> Validate(std::string_view receipt) const override;

    void Run(engine::Phase phase) override;

  private:
    engine::Database& Ledger() const;
    std::string PrivateKey() const;
    std::vector<Receipt> Orders() const;
    void Keep(const Receipt& order);

    void Connect(const std::vector<ProductDefinition>& definitions);
    void Offer(const std::string& id);
    void Charge(const StoreProduct& product);
    void Deliver(const Receipt& order, const std::function<void(const StoreProduct&)>& receiver) const;
    void Later(std::function<void()> report) { reports.push_back(std::move(report)); }

    mutable std::optional<engine::Database> ledger;  // Opened on first use.
    StoreListener listener;
    std::vector<StoreProduct> products;
    engine::Handle<PaymentSheet> sheet;
    std::vector<std::function<void()>> reports;
    std::vector<std::string> confirmations;  // Transaction ids.
};

}  // namespace platform
