#pragma once

#include "platform/store/store.h"

namespace platform {

// The text of a receipt: what was bought, with the store's signature over it.
std::string SignReceipt(const Receipt& receipt, std::string_view privateKey);

// Tells genuine receipts from forged ones by the store's public key.
struct ReceiptValidator {
    std::string publicKey;
    std::string appIdentifier;

    // Nothing for a text that was altered, signed with another key or issued to another app.
    std::optional<Receipt> Validate(std::string_view text) const;
};

}  // namespace platform
