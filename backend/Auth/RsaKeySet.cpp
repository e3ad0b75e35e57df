/*
 * Turns the RSA entries of a JWKS document into OpenSSL public keys filed by key id, and checks
 * SHA-256 signatures against them. FromJwks builds each key from its base64url modulus and
 * exponent; Verify later picks one by id and decodes the signature with the same helper. The keys
 * sit in a struct defined only here, which keeps OpenSSL types out of the header.
 */
#include "Auth/RsaKeySet.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <QByteArray>

namespace Zelbar::Backend::Auth {

namespace {
struct KeyDeleter {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
using KeyPointer = std::unique_ptr<EVP_PKEY, KeyDeleter>;

QByteArray FromBase64Url(const std::string& text) {
    const auto decoded = QByteArray::fromBase64Encoding(QByteArray::fromStdString(text),
                                                        QByteArray::Base64UrlEncoding);
    return decoded ? decoded.decoded : QByteArray();
}

// The bytes are read as a big-endian number, the order JWKS uses; the caller owns the result and
// must free it.
BIGNUM* Number(const std::string& base64Url) {
    const auto bytes = FromBase64Url(base64Url);
    return BN_bin2bn(reinterpret_cast<const unsigned char*>(bytes.constData()),
                     static_cast<int>(bytes.size()), nullptr);
}

// Returns null when a step fails. Every step falls through to the same clean-up, which works
// because the OpenSSL free functions accept null.
KeyPointer PublicKey(const std::string& modulus, const std::string& exponent) {
    BIGNUM* n = Number(modulus);
    BIGNUM* e = Number(exponent);
    OSSL_PARAM_BLD* builder = OSSL_PARAM_BLD_new();
    OSSL_PARAM* params = nullptr;
    EVP_PKEY* key = nullptr;
    EVP_PKEY_CTX* context = EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr);
    if (n && e && builder && context && OSSL_PARAM_BLD_push_BN(builder, OSSL_PKEY_PARAM_RSA_N, n) &&
        OSSL_PARAM_BLD_push_BN(builder, OSSL_PKEY_PARAM_RSA_E, e) &&
        (params = OSSL_PARAM_BLD_to_param(builder)) && EVP_PKEY_fromdata_init(context) > 0) {
        EVP_PKEY_fromdata(context, &key, EVP_PKEY_PUBLIC_KEY, params);
    }
    // The builder refers to n and e until the parameters are made, so the numbers are freed only
    // at the end.
    EVP_PKEY_CTX_free(context);
    OSSL_PARAM_free(params);
    OSSL_PARAM_BLD_free(builder);
    BN_free(n);
    BN_free(e);
    return KeyPointer(key);
}
}  // namespace

struct RsaKeySet::Keys {
    std::map<std::string, KeyPointer> byId;
};

RsaKeySet::RsaKeySet() : _keys(std::make_unique<Keys>()) {}
// Defined here, like the moves, because unique_ptr needs the complete Keys type to destroy it.
RsaKeySet::~RsaKeySet() = default;
// A moved-from set has no Keys object, so it may only be destroyed or assigned to; Size and Verify
// would dereference null.
RsaKeySet::RsaKeySet(RsaKeySet&&) noexcept = default;
RsaKeySet& RsaKeySet::operator=(RsaKeySet&&) noexcept = default;

std::size_t RsaKeySet::Size() const {
    return _keys->byId.size();
}

// A document without a "keys" array gives an empty set, against which every signature fails.
RsaKeySet RsaKeySet::FromJwks(const Store::Json& jwks) {
    RsaKeySet set;
    if (!jwks.is_object() || !jwks.contains("keys") || !jwks["keys"].is_array()) {
        return set;
    }
    for (const auto& key : jwks["keys"]) {
        // Entries of another key type or with missing members are skipped, so a mixed document
        // still yields its usable RSA keys.
        if (key.value("kty", "") != "RSA" || !key.contains("kid") || !key["kid"].is_string() ||
            !key.contains("n") || !key["n"].is_string() || !key.contains("e") ||
            !key["e"].is_string()) {
            continue;
        }
        if (auto publicKey = PublicKey(key["n"], key["e"])) {
            // When two entries share a key id, the later one replaces the earlier.
            set._keys->byId[key["kid"]] = std::move(publicKey);
        }
    }
    return set;
}

bool RsaKeySet::Verify(const std::string& keyId, const std::string& signedPart,
                       const std::string& signature) const {
    const auto found = _keys->byId.find(keyId);
    if (found == _keys->byId.end()) {
        return false;
    }
    const auto signatureBytes = FromBase64Url(signature);
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    // OpenSSL can report errors as negative numbers, which would count as true, so only exactly 1
    // is a match.
    const bool verified =
        context &&
        EVP_DigestVerifyInit(context, nullptr, EVP_sha256(), nullptr, found->second.get()) == 1 &&
        EVP_DigestVerify(
            context, reinterpret_cast<const unsigned char*>(signatureBytes.constData()),
            static_cast<std::size_t>(signatureBytes.size()),
            reinterpret_cast<const unsigned char*>(signedPart.data()), signedPart.size()) == 1;
    EVP_MD_CTX_free(context);
    return verified;
}

}  // namespace Zelbar::Backend::Auth
