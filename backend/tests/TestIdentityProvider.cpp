/*
 * Issues RS256 ID tokens and the key file needed to verify them, without any network. The
 * constructor generates two RSA keys, of which WriteJwks publishes one. IdToken builds header and
 * payload, encodes both and signs the result with either key, so tests can produce valid tokens as
 * well as ones whose signature must be rejected.
 */
#include "TestIdentityProvider.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <QByteArray>
#include <QDateTime>
#include <QFile>

namespace Zelbar::Backend::Tests {

namespace {
// JWTs and JWKs use the URL alphabet of base64 without trailing padding.
constexpr auto Base64Url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

std::string Encode(const QByteArray& bytes) {
    return bytes.toBase64(Base64Url).toStdString();
}

// Writes the number as big-endian bytes without leading zeros, as a JWK expects. An exponent of
// 65537 is the bytes 01 00 01 and becomes "AQAB".
std::string NumberParameter(EVP_PKEY* key, const char* name) {
    // Starting from null makes OpenSSL allocate the number, which this function must then free.
    BIGNUM* number = nullptr;
    EVP_PKEY_get_bn_param(key, name, &number);
    QByteArray bytes(BN_num_bytes(number), '\0');
    BN_bn2bin(number, reinterpret_cast<unsigned char*>(bytes.data()));
    BN_free(number);
    return Encode(bytes);
}

std::string Sign(EVP_PKEY* key, const std::string& text) {
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    std::size_t size = 0;
    EVP_DigestSignInit(context, nullptr, EVP_sha256(), nullptr, key);
    // With no buffer, this call only reports the space needed; the second call signs and sets the
    // actual size. A 2048-bit key gives 256 bytes, or 342 characters once encoded.
    EVP_DigestSign(context, nullptr, &size, reinterpret_cast<const unsigned char*>(text.data()),
                   text.size());
    QByteArray signature(static_cast<qsizetype>(size), '\0');
    EVP_DigestSign(context, reinterpret_cast<unsigned char*>(signature.data()), &size,
                   reinterpret_cast<const unsigned char*>(text.data()), text.size());
    EVP_MD_CTX_free(context);
    signature.resize(static_cast<qsizetype>(size));
    return Encode(signature);
}
}  // namespace

struct TestIdentityProvider::Keys {
    EVP_PKEY* published = EVP_RSA_gen(2048);
    EVP_PKEY* unpublished = EVP_RSA_gen(2048);
    ~Keys() {
        EVP_PKEY_free(published);
        EVP_PKEY_free(unpublished);
    }
};

TestIdentityProvider::TestIdentityProvider() : _keys(std::make_unique<Keys>()) {}

// Defined here, where Keys is a complete type, as unique_ptr needs that to delete it.
TestIdentityProvider::~TestIdentityProvider() = default;

void TestIdentityProvider::WriteJwks(const QString& path) const {
    // The extra level of braces makes "keys" an array with one object in it rather than the object
    // itself.
    const Store::Json jwks{{"keys",
                            {{{"kty", "RSA"},
                              {"kid", "k1"},
                              {"alg", "RS256"},
                              {"use", "sig"},
                              {"n", NumberParameter(_keys->published, OSSL_PKEY_PARAM_RSA_N)},
                              {"e", NumberParameter(_keys->published, OSSL_PKEY_PARAM_RSA_E)}}}}};
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(QByteArray::fromStdString(jwks.dump()));
}

std::string TestIdentityProvider::IdToken(const std::string& subject, const Store::Json& claims,
                                          bool signWithUnpublishedKey) const {
    const auto now = QDateTime::currentSecsSinceEpoch();
    Store::Json payload{
        {"iss", Issuer}, {"aud", Audience}, {"sub", subject}, {"iat", now}, {"exp", now + 3600}};
    // The default argument is a null value, not an object, and leaves the payload as it is. Given
    // claims replace defaults of the same name, so a past "exp" makes an expired token.
    if (claims.is_object()) {
        for (const auto& [key, value] : claims.items()) {
            payload[key] = value;
        }
    }
    // The header names "k1" even when the unpublished key signs. A verifier then finds the
    // published key, and it is the signature check that fails.
    const Store::Json header{{"alg", "RS256"}, {"kid", "k1"}, {"typ", "JWT"}};
    const auto signedPart = Encode(QByteArray::fromStdString(header.dump())) + "." +
                            Encode(QByteArray::fromStdString(payload.dump()));
    return signedPart + "." +
           Sign(signWithUnpublishedKey ? _keys->unpublished : _keys->published, signedPart);
}

}  // namespace Zelbar::Backend::Tests
