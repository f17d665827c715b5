/*
 * Signs a receipt with a test key and checks that the validator returns its contents, then that it
 * refuses receipts that differ in one respect.
 */
#include "platform/store/receipt_validator.h"

#include <gtest/gtest.h>

#include "engine/crypto/crypto.h"

namespace platform {
namespace {

TEST(ReceiptValidator, AcceptsOnlyWhatTheStoreSignedForThisApp) {
    const std::string key(engine::crypto::kSigningKeySize, 'k');
    const ReceiptValidator validator{engine::crypto::PublicKeyOf(key), "frizo"};
    const Receipt order{.productId = "coin.001", .transactionId = "t1", .packageName = "frizo"};
    const std::string genuine = SignReceipt(order, key);
    EXPECT_EQ(validator.Validate(genuine).value().transactionId, "t1");

    // The altered text keeps the old signature. The others have a wrong key, a wrong package name
    // with a valid signature, or no receipt at all.
    std::string altered = genuine;
    altered.replace(altered.find("coin.001"), 8, "coin.005");
    Receipt foreign = order;
    foreign.packageName = "other";
    const std::string otherKey(key.size(), 'x');
    for (const std::string& text :
         {altered, SignReceipt(order, otherKey), SignReceipt(foreign, key), std::string("{}"), std::string()}) {
        EXPECT_FALSE(validator.Validate(text)) << text;
    }
}

}  // namespace
}  // namespace platform
