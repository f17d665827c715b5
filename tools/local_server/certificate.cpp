#include "local_server/certificate.h"

#include <httplib.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/storage/files.h"

namespace frizo::local_server {
namespace {

constexpr long kDaySeconds = 24 * 60 * 60;
constexpr long kValidSeconds = 825 * kDaySeconds;

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* object) { Free(object); })>;
using Bio = Owned<BIO, BIO_free>;
using Key = Owned<EVP_PKEY, EVP_PKEY_free>;
using Signed = Owned<X509, X509_free>;
using Extension = Owned<X509_EXTENSION, X509_EXTENSION_free>;
using DigestContext = Owned<EVP_MD_CTX, EVP_MD_CTX_free>;
using Store = Owned<X509_STORE, X509_STORE_free>;
using StoreContext = Owned<X509_STORE_CTX, X509_STORE_CTX_free>;

void Check(bool succeeded) {
    if (!succeeded) {
        throw std::runtime_error("The local server cannot make its certificate");
    }
}

// A key can be read and still match the certificate's public half while its secret half is damaged: only signing
// with it shows that. The handshake would fail on every connection.
bool CanSign(EVP_PKEY* key, EVP_PKEY* publicKey) {
    constexpr unsigned char kMessage[] = "Frizo local server";
    const DigestContext signing(EVP_MD_CTX_new());
    const DigestContext verifying(EVP_MD_CTX_new());
    size_t length = 0;
    if (!signing || !verifying || publicKey == nullptr ||
        EVP_DigestSignInit(signing.get(), nullptr, EVP_sha256(), nullptr, key) != 1 ||
        EVP_DigestSign(signing.get(), nullptr, &length, kMessage, sizeof kMessage) != 1) {
        return false;
    }
    std::vector<unsigned char> signature(length);
    return EVP_DigestSign(signing.get(), signature.data(), &length, kMessage, sizeof kMessage) == 1 &&
           EVP_DigestVerifyInit(verifying.get(), nullptr, EVP_sha256(), nullptr, publicKey) == 1 &&
           EVP_DigestVerify(verifying.get(), signature.data(), length, kMessage, sizeof kMessage) == 1;
}

// The game trusts the certificate file alone, and for the server's address. Damage can leave a certificate that the
// server still loads but that names another issuer than itself, or another address: every connection would be refused.
bool IsTrusted(const Certificate& paths, X509* certificate, const std::string& address) {
    const Store trusted(X509_STORE_new());
    const StoreContext verifying(X509_STORE_CTX_new());
    if (!trusted || !verifying || X509_STORE_load_file(trusted.get(), paths.file.c_str()) != 1 ||
        X509_STORE_CTX_init(verifying.get(), trusted.get(), certificate, nullptr) != 1 ||
        X509_STORE_CTX_set_default(verifying.get(), "ssl_server") != 1) {
        return false;
    }
    return X509_VERIFY_PARAM_set1_ip_asc(X509_STORE_CTX_get0_param(verifying.get()), address.c_str()) == 1 &&
           X509_verify_cert(verifying.get()) == 1;
}

// Read as the HTTPS server reads them: its loader refuses some files that read as a certificate alone, such as one
// with a stray byte after it, and the server would then listen nowhere.
bool IsUsable(const Certificate& paths, const std::string& address) {
    const httplib::SSLServer loaded(paths.file.c_str(), paths.keyFile.c_str());
    if (!loaded.is_valid()) {
        return false;
    }
    X509* const certificate = SSL_CTX_get0_certificate(loaded.ssl_context());
    EVP_PKEY* const key = SSL_CTX_get0_privatekey(loaded.ssl_context());
    time_t nextMonth = time(nullptr) + 30 * kDaySeconds;
    return certificate && key && X509_check_private_key(certificate, key) == 1 &&
           CanSign(key, X509_get0_pubkey(certificate)) && IsTrusted(paths, certificate, address) &&
           X509_cmp_time(X509_get0_notAfter(certificate), &nextMonth) > 0;
}

Signed SelfSign(EVP_PKEY* key, const std::string& address) {
    Signed certificate(X509_new());
    X509* const x509 = certificate.get();
    Check(x509 && X509_set_version(x509, X509_VERSION_3) && X509_set_pubkey(x509, key));
    Check(ASN1_INTEGER_set_int64(X509_get_serialNumber(x509), time(nullptr)));
    Check(X509_gmtime_adj(X509_getm_notBefore(x509), -kDaySeconds));
    Check(X509_gmtime_adj(X509_getm_notAfter(x509), kValidSeconds));

    X509_NAME* const name = X509_get_subject_name(x509);
    const unsigned char commonName[] = "Frizo local server";
    Check(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0));
    Check(X509_set_issuer_name(x509, name));

    const Extension names(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("IP:" + address).c_str()));
    Check(names && X509_add_ext(x509, names.get(), -1));
    Check(X509_sign(x509, key, EVP_sha256()));
    return certificate;
}

void Save(const std::filesystem::path& file, const Bio& memory) {
    char* bytes = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &bytes);
    engine::WriteFileAtomically(file, {bytes, static_cast<size_t>(size)});
}

void Make(const Certificate& paths, const std::string& address) {
    const Key key(EVP_EC_gen("P-256"));
    const Bio keyText(BIO_new(BIO_s_mem()));
    const Bio text(BIO_new(BIO_s_mem()));
    Check(key && keyText && text);
    Check(PEM_write_bio_PrivateKey(keyText.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr));
    Check(PEM_write_bio_X509(text.get(), SelfSign(key.get(), address).get()));
    Save(paths.keyFile, keyText);
    Save(paths.file, text);
}

}  // namespace

Certificate LoadOrMakeCertificate(const std::filesystem::path& folder, const std::string& address) {
    Certificate paths{folder / "certificate.pem", folder / "key.pem"};
    if (!IsUsable(paths, address)) {
        // What went wrong in reading must not be taken for a fault of this thread's next connection.
        ERR_clear_error();
        Make(paths, address);
    }
    return paths;
}

}  // namespace frizo::local_server
