/*
 * Packs a receipt's JSON and a signature over it into an outer JSON object, and unpacks it only if
 * the signature verifies and the receipt names this app.
 */
#include "platform/store/receipt_validator.h"

#include "engine/crypto/crypto.h"

namespace platform {
namespace {

namespace crypto = engine::crypto;

struct Envelope {
    std::string json;
    std::string signature;  // Base64.
    JSON_FIELDS(json, signature)
};

}  // namespace

std::string SignReceipt(const Receipt& receipt, std::string_view privateKey) {
    // Serialized once and carried as a string, so that Validate checks the very bytes that were
    // signed, not a second rendering of them.
    const std::string json = engine::ToJson(receipt);
    return engine::ToJson(Envelope{json, crypto::ToBase64(crypto::Sign(privateKey, json))});
}

std::optional<Receipt> ReceiptValidator::Validate(std::string_view text) const {
    const std::optional<Envelope> envelope = engine::FromJson<Envelope>(text);
    if (!envelope || !crypto::Verify(publicKey, envelope->json, crypto::FromBase64(envelope->signature).value_or(""))) {
        return std::nullopt;
    }
    const std::optional<Receipt> receipt = engine::FromJson<Receipt>(envelope->json);
    return receipt && receipt->packageName == appIdentifier ? receipt : std::nullopt;
}

}  // namespace platform
