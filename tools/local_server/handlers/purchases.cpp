/*
 * Keeps a ledger of purchases in one table and answers the calls that fetch, save, finish and fail
 * them. The state of a purchase is the processResult inside its stored JSON, and Store is the one
 * place that writes it. Save puts a purchase in Prepare, from where Finish or Fail takes it on; a
 * failed one can be saved again, while Finished is final.
 */
#include "game/server/records/purchase_records.h"
#include "local_server/handlers/handlers.h"

namespace frizo::local_server {
namespace {

using ProcessResult = IAPFetchResponse::ProcessResult;

// One line of the ledger. A transaction is in it once, whoever reports it.
struct Entry {
    int64_t idx = 0;
    int64_t userSeq = 0;
    ProductDataWithReason product;

    // The state is stored as the name of the enum value, so renaming a value would orphan the rows
    // already written.
    bool Is(ProcessResult result) const { return product.processResult == engine::EnumName(result); }
};

std::optional<Entry> Find(const Call& call, const std::string& transactionId) {
    engine::Rows rows =
        call.database.Query("SELECT idx, userSeq, json FROM purchases WHERE transactionId = ?", {transactionId});
    if (!rows.Next()) {
        return std::nullopt;
    }
    return Entry{rows.Integer(0), rows.Integer(1), Call::Stored<ProductDataWithReason>(rows.Text(2))};
}

std::optional<Entry> FindOwn(const Call& call, const std::string& transactionId) {
    std::optional<Entry> entry = Find(call, transactionId);
    // Another player's transaction looks the same as an unknown one to every caller.
    return entry && entry->userSeq == call.userSeq ? entry : std::nullopt;
}

IAPResponse Store(const Call& call, ProductDataWithReason product, ProcessResult result) {
    product.processResult = engine::EnumName(result);
    // A conflict replaces the JSON alone: idx and userSeq stay those of the first insert, so a
    // purchase keeps its number through all its states.
    call.database.Execute(
        "INSERT INTO purchases (transactionId, userSeq, json) VALUES (?, ?, ?) "
        "ON CONFLICT DO UPDATE SET json = excluded.json",
        {product.transactionId, call.userSeq, engine::ToJson(product)});
    return {product};
}

std::optional<IAPFetchResponse> Fetch(const Call& call, const TransactionParam& param) {
    const std::optional<Entry> entry = FindOwn(call, param.transactionId);
    return entry ? std::optional(IAPFetchResponse{entry->product, entry->idx}) : std::nullopt;
}

IAPResponse Save(const Call& call, const ProductParam& param) {
    Require(!param.transactionId.empty() && !param.productId.empty());
    Require(!param.receipt.empty(), ErrorType::IAP_VERIFY_RECEIPT_FAIL);
    if (const std::optional<Entry> known = Find(call, param.transactionId)) {
        // Finished is tested before the owner, so a finished transaction gets the same answer
        // whoever sends it; an unfinished one of another player is refused as a bad receipt.
        Require(!known->Is(ProcessResult::Finished), ErrorType::ALREADY_FINISHED_IAP_TX);
        Require(known->userSeq == call.userSeq, ErrorType::IAP_VERIFY_RECEIPT_FAIL);
    }
    // There is no store to show these to, so they are not kept.
    ProductDataWithReason product{{param}};
    product.receipt.clear();
    product.purchaseToken.reset();
    return Store(call, product, ProcessResult::Prepare);
}

IAPResponse Finish(const Call& call, const TransactionParam& param) {
    const std::optional<Entry> entry = FindOwn(call, param.transactionId);
    // A failed purchase counts as not found until Save returns it to Prepare. This check also
    // guards the uses of entry below.
    Require(entry && !entry->Is(ProcessResult::Failed), ErrorType::IAP_TX_NOT_FOUND);
    Require(!entry->Is(ProcessResult::Finished), ErrorType::ALREADY_FINISHED_IAP_TX);
    return Store(call, entry->product, ProcessResult::Finished);
}

// Most purchases fail before the server has heard of them, which is no error.
IAPResponse Fail(const Call& call, const FailureParam& param) {
    std::optional<Entry> entry = FindOwn(call, param.transactionId);
    if (!entry || entry->Is(ProcessResult::Finished)) {
        return {};
    }
    entry->product.failureReason = param.failureReason;
    return Store(call, entry->product, ProcessResult::Failed);
}

}  // namespace

static void AddPurchaseHandlers(Backend& backend) {
    backend.On(FrizoAPI::IAPFetch, Fetch);
    backend.On(FrizoAPI::IAPSave, Save);
    backend.On(FrizoAPI::IAPFinish, Finish);
    backend.On(FrizoAPI::IAPFailure, Fail);
}

// Store's ON CONFLICT depends on transactionId being UNIQUE.
constexpr char kPurchaseTables[] = R"(
    CREATE TABLE IF NOT EXISTS purchases (
        idx INTEGER PRIMARY KEY,
        transactionId TEXT NOT NULL UNIQUE,
        userSeq INTEGER, json TEXT NOT NULL);
)";

const Backend::Feature kPurchaseFeature{kPurchaseTables, AddPurchaseHandlers};

}  // namespace frizo::local_server
