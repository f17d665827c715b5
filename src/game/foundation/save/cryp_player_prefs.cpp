/*
 * Keeps each value in the engine's settings as Base64 of an AES-256-CBC text, which is the value
 * written out and followed by its MD5 digest. The setters all pass through SetSecurityValue and
 * the getters through GetSecurityValue, which returns an empty string for whatever fails its
 * check, so that the getter falls back to its default. Names and values depend on the same derived
 * bytes, so a change to the pass phrase, salt, iteration count or sizes cuts off existing saves.
 */
#include "game/foundation/save/cryp_player_prefs.h"

#include "engine/crypto/crypto.h"
#include "engine/storage/settings.h"
#include "game/foundation/basics/lenient_parse.h"
#include "game/foundation/prelude.h"
#include "game/foundation/save/cipher_settings.h"

namespace frizo {
namespace {

constexpr size_t nKeySize = 256;
constexpr size_t nBlockSize = 128;
// An MD5 digest has 16 bytes, which MakeHash writes as 32 hex characters. The two have to change
// together.
constexpr size_t nHashLen = 32;
constexpr size_t kKeyBytes = nKeySize / 8;
constexpr size_t kIvBytes = nBlockSize / 8;
constexpr size_t kNameSaltBytes = 16;
constexpr int kIterations = 1000;

struct Keys {
    std::string strSaltForKey;
    std::string bKey;
    std::string bIv;
};

const Keys& DerivedKeys() {
    // A local static is derived once, on the first call, so the iterations are not repeated for
    // each value.
    static const Keys keys = [] {
        const std::string stream =
            crypto::Pbkdf2Sha1(StorePassPhrase(), StoreSalt(), kIterations, kKeyBytes + kIvBytes);
        // The stream has 48 bytes: 0 to 31 are the key and 32 to 47 the vector. The name salt is
        // the Base64 text of bytes 0 to 15.
        return Keys{.strSaltForKey = crypto::ToBase64(stream.substr(0, kNameSaltBytes)),
                    .bKey = stream.substr(0, kKeyBytes),
                    .bIv = stream.substr(kKeyBytes)};
    }();
    return keys;
}

std::string MakeHash(std::string_view text) {
    return crypto::ToHex(crypto::Md5(text));
}

// The same key has to give the same name each time, or reading and deleting would miss the entry.
// Names cannot be turned back into keys.
std::string StoredName(std::string_view key) {
    return MakeHash(std::string(key) + DerivedKeys().strSaltForKey);
}

std::string Encrypt(std::string_view plain) {
    return crypto::ToBase64(crypto::Encrypt(crypto::Cipher::Aes256Cbc, plain, DerivedKeys().bKey, DerivedKeys().bIv));
}

// Empty for a text that is not Base64 or does not decipher.
std::string Decrypt(std::string_view stored) {
    const std::string data = crypto::FromBase64(stored).value_or("");
    return crypto::Decrypt(crypto::Cipher::Aes256Cbc, data, DerivedKeys().bKey, DerivedKeys().bIv).value_or("");
}

void SetSecurityValue(std::string_view key, std::string_view value) {
    // The value "5" becomes 33 characters before enciphering: itself and its 32-character digest.
    Settings::SetString(StoredName(key), Encrypt(std::string(value) + MakeHash(value)));
}

std::string GetSecurityValue(std::string_view key) {
    const std::string plain = Decrypt(Settings::GetString(StoredName(key)));
    // Without this check the subtraction below would wrap around for a short text.
    if (plain.size() < nHashLen) {
        return {};
    }
    const std::string value = plain.substr(0, plain.size() - nHashLen);
    return plain.ends_with(MakeHash(value)) ? value : std::string();
}

}  // namespace

bool CrypPlayerPrefs::HasKey(std::string_view key) {
    // Looks for the name alone, so it can be true for a value that a getter rejects.
    return Settings::Has(StoredName(key));
}

void CrypPlayerPrefs::DeleteKey(std::string_view key) {
    Settings::Delete(StoredName(key));
}

void CrypPlayerPrefs::DeleteAll() {
    Settings::DeleteAll();
}

void CrypPlayerPrefs::Save() {
    // The engine commits at the end of every frame. Flushing here would let half of a frame reach the disk.
}

void CrypPlayerPrefs::SetString(std::string_view key, std::string_view value) {
    SetSecurityValue(key, value);
}

void CrypPlayerPrefs::SetInt(std::string_view key, int value) {
    SetSecurityValue(key, Format("{0}", value));
}

void CrypPlayerPrefs::SetLong(std::string_view key, int64_t value) {
    SetSecurityValue(key, Format("{0}", value));
}

void CrypPlayerPrefs::SetFloat(std::string_view key, float value) {
    SetSecurityValue(key, Format("{0}", value));
}

void CrypPlayerPrefs::SetBool(std::string_view key, bool value) {
    SetSecurityValue(key, Format("{0}", value));
}

std::string CrypPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string value = GetSecurityValue(key);
    // A saved empty string looks the same here as a failed check, so it reads as the default
    // although HasKey is true.
    return value.empty() ? std::string(defaultValue) : value;
}

int CrypPlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    // Values are stored as text without their type, so a 7 written by SetInt can be read by
    // GetLong as well.
    return ParseInt(BareNumber(GetSecurityValue(key))).value_or(defaultValue);
}

int64_t CrypPlayerPrefs::GetLong(std::string_view key, int64_t defaultValue) {
    return ParseInt64(BareNumber(GetSecurityValue(key))).value_or(defaultValue);
}

float CrypPlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return ParseFloat(BareNumber(GetSecurityValue(key))).value_or(defaultValue);
}

bool CrypPlayerPrefs::GetBool(std::string_view key, bool defaultValue) {
    // Lowered first, so "True" and "true" read alike.
    return ParseBool(ToLower(GetSecurityValue(key))).value_or(defaultValue);
}

}  // namespace frizo
