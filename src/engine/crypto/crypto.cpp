/*
 * Wraps OpenSSL's digests, ciphers, signatures and encodings in functions that take and return
 * strings of bytes. In, Out and Length adapt those strings to the library's pointers and int
 * sizes. An operation the library cannot carry out throws through Require, whereas unfit input to
 * Decrypt, Verify, FromBase64 or FromHex shows in the return value. No state is kept between calls
 * except OpenSSL's own, such as the thread's error queue.
 */
#include "engine/crypto/crypto.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <memory>
#include <span>
#include <stdexcept>

namespace engine::crypto {
namespace {

// An empty view may hold a null pointer, which some OpenSSL functions, EVP_CipherInit_ex among
// them, read as an argument left out.
const unsigned char* In(std::string_view data) {
    return reinterpret_cast<const unsigned char*>(data.empty() ? "" : data.data());
}

unsigned char* Out(std::string& data) {
    return reinterpret_cast<unsigned char*>(data.data());
}

int Length(std::string_view data) {
    return static_cast<int>(data.size());
}

void Require(bool succeeded, const char* operation) {
    if (!succeeded) {
        ERR_clear_error();
        throw std::runtime_error(fmt::format("{} is not available", operation));
    }
}

std::string Digest(const EVP_MD* kind, std::string_view data) {
    std::string digest(EVP_MD_get_size(kind), '\0');
    Require(EVP_Digest(In(data), data.size(), Out(digest), nullptr, kind, nullptr), "The digest");
    return digest;
}

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using DigestContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

// The library makes an Ed25519 key from exactly 32 bytes; any other size gives null, which ends in
// an exception here.
Key SigningKey(std::string_view bytes) {
    Key key(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, In(bytes), bytes.size()), EVP_PKEY_free);
    Require(key != nullptr, "The signing key");
    return key;
}

std::optional<std::string> Run(Cipher cipher, bool encrypt, std::string_view data, std::string_view key,
                               std::string_view iv) {
    const EVP_CIPHER* const kind = cipher == Cipher::Aes256Cbc ? EVP_aes_256_cbc() : EVP_des_ede_ecb();
    // EVP_CipherInit_ex is told no lengths and reads as many bytes as the cipher needs, so a short
    // key would be read past its end.
    if (Length(key) != EVP_CIPHER_get_key_length(kind) || Length(iv) != EVP_CIPHER_get_iv_length(kind)) {
        throw std::invalid_argument("The cipher's key or initialisation vector has the wrong length");
    }
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    Require(context && EVP_CipherInit_ex(context.get(), kind, nullptr, In(key), In(iv), encrypt), "The cipher");

    // Padding can add a whole block: 16 bytes of plain text become 32 under AES.
    std::string result(data.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int tail = 0;
    // The final step writes behind what the update wrote. Encrypting 20 bytes with AES gives a
    // body of 16 and a tail of 16; when decrypting, this step is also where wrong padding shows.
    if (!EVP_CipherUpdate(context.get(), Out(result), &body, In(data), Length(data)) ||
        !EVP_CipherFinal_ex(context.get(), Out(result) + body, &tail)) {
        // TLS shares this thread's error queue and would take the leftover for its own.
        ERR_clear_error();
        return std::nullopt;
    }
    result.resize(body + tail);
    return result;
}

}  // namespace

std::string Encrypt(Cipher cipher, std::string_view plain, std::string_view key, std::string_view iv) {
    // Should Run give nothing here, value() throws std::bad_optional_access.
    return Run(cipher, true, plain, key, iv).value();
}

std::optional<std::string> Decrypt(Cipher cipher, std::string_view data, std::string_view key, std::string_view iv) {
    return Run(cipher, false, data, key, iv);
}

std::string Md5(std::string_view data) {
    return Digest(EVP_md5(), data);
}

std::string Sha256(std::string_view data) {
    return Digest(EVP_sha256(), data);
}

std::string HmacSha256(std::string_view key, std::string_view data) {
    std::string digest(EVP_MD_get_size(EVP_sha256()), '\0');
    Require(HMAC(EVP_sha256(), In(key), Length(key), In(data), data.size(), Out(digest), nullptr), "HMAC");
    return digest;
}

std::string Pbkdf2Sha1(std::string_view passPhrase, std::string_view salt, int iterations, size_t length) {
    std::string derived(length, '\0');
    Require(PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), Length(passPhrase), In(salt), Length(salt), iterations,
                                   Length(derived), Out(derived)),
            "PBKDF2");
    return derived;
}

std::string PublicKeyOf(std::string_view privateKey) {
    std::string publicKey(kSigningKeySize, '\0');
    // Goes in as the room available and comes back as the bytes written. Ed25519 public keys have
    // the same 32 bytes as private ones.
    size_t length = publicKey.size();
    Require(EVP_PKEY_get_raw_public_key(SigningKey(privateKey).get(), Out(publicKey), &length), "The public key");
    return publicKey;
}

std::string Sign(std::string_view privateKey, std::string_view data) {
    const Key key = SigningKey(privateKey);
    const DigestContext context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    std::string signature(EVP_PKEY_get_size(key.get()), '\0');
    size_t length = signature.size();
    // No digest is named because Ed25519 does its own hashing, and it takes the data in one call,
    // not in pieces.
    Require(context && EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
                EVP_DigestSign(context.get(), Out(signature), &length, In(data), data.size()) == 1,
            "Signing");
    return signature;
}

bool Verify(std::string_view publicKey, std::string_view data, std::string_view signature) {
    const Key key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, In(publicKey), publicKey.size()),
                  EVP_PKEY_free);
    const DigestContext context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // A malformed key or signature gives false just as a mismatch does. The comparison with 1
    // matters because the library may report an error as a negative number, which would count as
    // true.
    const bool isGenuine = key && context &&
                           EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
                           EVP_DigestVerify(context.get(), In(signature), signature.size(), In(data), data.size()) == 1;
    ERR_clear_error();
    return isGenuine;
}

bool SecretsEqual(std::string_view a, std::string_view b) {
    // The sizes must agree first, since CRYPTO_memcmp reads a.size() bytes from both sides.
    return a.size() == b.size() && CRYPTO_memcmp(In(a), In(b), a.size()) == 0;
}

std::string RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    // RAND_bytes can return -1 as well as 0 on failure, hence the comparison with 1.
    Require(RAND_bytes(Out(bytes), Length(bytes)) == 1, "The random source");
    return bytes;
}

std::string ToBase64(std::string_view data) {
    // Four characters for every three bytes begun, and one for the terminating null that
    // EVP_EncodeBlock writes: 4 bytes need 9, and the resize leaves 8.
    std::string text((data.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(data), Length(data)));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string compact(text);
    std::erase_if(compact, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // The decoder takes '=' for a zero wherever it stands, and counts the padding in.
    const size_t digits = compact.find_last_not_of('=') + 1;
    // For text that is empty or all '=', find_last_not_of gives npos, and adding 1 wraps it to 0
    // digits.
    const size_t padding = compact.size() - digits;
    // A '-' is refused here because the decoder takes it for an end mark, not for a wrong digit.
    if (padding > 2 || compact.find_first_of("=-") < digits) {
        return std::nullopt;
    }
    std::string data(compact.size(), '\0');
    const int length = EVP_DecodeBlock(Out(data), In(compact), Length(compact));
    // The decoder returns -1 for bad text. The cast keeps the comparison signed; as an unsigned
    // number, -1 would be huge and pass.
    if (length < static_cast<int>(padding)) {
        return std::nullopt;
    }
    // "QUI=" decodes to 3 bytes, the last standing for the padding, so 2 remain.
    data.resize(length - padding);
    return data;
}

std::string ToHex(std::string_view data) {
    return fmt::format("{:02x}", fmt::join(std::span(In(data), data.size()), ""));
}

std::optional<std::string> FromHex(std::string_view text) {
    std::string data(text.size() / 2, '\0');
    size_t length = 0;
    // The '\0' separator means that none is expected between bytes, so "0aff" gives two bytes and
    // "0a:ff" nothing. An odd number of digits is refused too. The copy supplies the terminating
    // null that a view need not have.
    if (!OPENSSL_hexstr2buf_ex(Out(data), data.size(), &length, std::string(text).c_str(), '\0')) {
        ERR_clear_error();
        return std::nullopt;
    }
    return data;
}

}  // namespace engine::crypto
