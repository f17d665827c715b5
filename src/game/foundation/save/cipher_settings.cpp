/*
 * Decodes the build's hex settings into raw bytes for key derivation; value() throws when a
 * setting does not decode.
 */
#include "game/foundation/save/cipher_settings.h"

#include "engine/crypto/crypto.h"
#include "game/foundation/const_value.h"

namespace frizo {

constinit const std::string_view VALUE::SECRET_KEY = FRIZO_FILE_KEY;

std::string StorePassPhrase() {
    return engine::crypto::FromHex(FRIZO_PASS_PHRASE_HEX).value();
}

std::string StoreSalt() {
    return engine::crypto::FromHex(FRIZO_SALT_HEX).value();
}

}  // namespace frizo
