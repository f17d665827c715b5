#pragma once

#include <optional>
#include <string>
#include <string_view>

// Digests, ciphers and encodings. Bytes travel in strings.
namespace engine::crypto {

enum class Cipher {
    TwoKeyTripleDesEcb,  // A key of 16 bytes and no initialisation vector.
    Aes256Cbc,           // A key of 32 bytes and an initialisation vector of 16.
};

// With PKCS7 padding. A key or vector of the wrong length throws std::invalid_argument.
std::string Encrypt(Cipher cipher, std::string_view plain, std::string_view key, std::string_view iv = {});
// Nothing when the length or the padding is wrong, as it usually is under another key.
std::optional<std::string> Decrypt(Cipher cipher, std::string_view data, std::string_view key,
                                   std::string_view iv = {});

std::string Md5(std::string_view data);
std::string Sha256(std::string_view data);
std::string HmacSha256(std::string_view key, std::string_view data);
std::string Pbkdf2Sha1(std::string_view passPhrase, std::string_view salt, int iterations, size_t length);
// Ed25519. A private key is any kSigningKeySize random bytes.
inline constexpr size_t kSigningKeySize = 32;
std::string PublicKeyOf(std::string_view privateKey);
std::string Sign(std::string_view privateKey, std::string_view data);
bool Verify(std::string_view publicKey, std::string_view data, std::string_view signature);

// Compares in a time that does not depend on where the two differ.
bool SecretsEqual(std::string_view a, std::string_view b);

// Unpredictable bytes from the system, for identifiers and keys. Play draws from the seeded generator instead.
std::string RandomBytes(size_t count);

std::string ToBase64(std::string_view data);
// White space is skipped. Nothing when the rest is not Base64.
std::optional<std::string> FromBase64(std::string_view text);
// Two lower-case digits a byte.
std::string ToHex(std::string_view data);
std::optional<std::string> FromHex(std::string_view text);

}  // namespace engine::crypto
