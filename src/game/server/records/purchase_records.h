#pragma once

#include "game/server/records/envelope.h"

namespace frizo {

struct TransactionParam {
    std::string transactionId;
    JSON_FIELDS(transactionId)
};

struct FailureParam : TransactionParam {
    std::string failureReason;
    JSON_FIELDS(JSON_BASE(TransactionParam), failureReason)
};

// A purchase as the store reported it. Of the optional fields, each store fills its own three.
struct ProductParam {
    std::string store;
    std::string productId;
    std::string productType;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
    std::string receipt;
    std::string transactionId;
    std::string purchaseDate;
    std::optional<std::string> packageName;
    std::optional<std::string> purchaseToken;
    std::optional<std::string> purchaseState;
    std::optional<std::string> orgTransactionId;
    std::optional<std::string> orgPurchaseDate;
    std::optional<std::string> cancellationDate;
    JSON_FIELDS(store, productId, productType, localizedPrice, isoCurrencyCode, receipt, transactionId, purchaseDate,
                packageName, purchaseToken, purchaseState, orgTransactionId, orgPurchaseDate, cancellationDate)
};

struct ProductData : ProductParam {
    std::string processResult;  // The name of an IAPFetchResponse::ProcessResult.
    JSON_FIELDS(JSON_BASE(ProductParam), processResult)
};

struct ProductDataWithReason : ProductData {
    std::optional<std::string> failureReason;
    JSON_FIELDS(JSON_BASE(ProductData), failureReason)
};

// The server's record of a transaction. There is none for a transaction that it does not know.
struct IAPFetchResponse : ProductData {
    NESTED_ENUM_CLASS(ProcessResult, Prepare, Finished, Failed);

    int64_t idx = 0;
    JSON_FIELDS(JSON_BASE(ProductData), idx)

    static constexpr bool kMayBeAbsent = true;
};

// Only the code of these answers counts: a purchase must not be lost over a record that nobody reads.
struct IAPResponse {
    std::optional<ProductDataWithReason> data;
    JSON_FIELDS(data)

    static constexpr bool kMayBeAbsent = true;
};

using IAPFetchRequest = SessionRequest<TransactionParam>;
using IAPSaveRequest = SessionRequest<ProductParam>;
using IAPFinishRequest = SessionRequest<TransactionParam>;
using IAPFailureRequest = SessionRequest<FailureParam>;
using IAPSaveResponse = IAPResponse;
using IAPFinishResponse = IAPResponse;
using IAPFailureResponse = IAPResponse;

}  // namespace frizo
