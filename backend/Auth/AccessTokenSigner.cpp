/*
 * Issues and checks signed tokens that carry a user id and an expiry time. Issue encodes the
 * payload and appends a signature over that encoded text. Verify recomputes the signature with the
 * same key, and only after a match decodes the payload and looks at its fields.
 */
#include "Auth/AccessTokenSigner.h"

#include <openssl/crypto.h>
#include <QMessageAuthenticationCode>

#include "Common/JsonInput.h"
#include "Store/Json.h"

namespace Zelbar::Backend::Auth {

namespace {
// This alphabet has no ".", and padding is dropped, so the first dot in an issued token is the
// separator.
constexpr auto Base64Url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;
}

QByteArray AccessTokenSigner::Signature(const QByteArray& payloadPart) const {
    return QMessageAuthenticationCode::hash(payloadPart, _key, QCryptographicHash::Sha256)
        .toBase64(Base64Url);
}

std::string AccessTokenSigner::Issue(const std::string& userId, const QDateTime& expiresAt) const {
    const Store::Json payload{{"sub", userId}, {"exp", expiresAt.toSecsSinceEpoch()}};
    const auto payloadPart = QByteArray::fromStdString(payload.dump()).toBase64(Base64Url);
    return (payloadPart + '.' + Signature(payloadPart)).toStdString();
}

std::optional<std::string> AccessTokenSigner::Verify(const std::string& token,
                                                     const QDateTime& now) const {
    const auto dot = token.find('.');
    if (dot == std::string::npos || token.size() > 1024) {
        return std::nullopt;
    }
    const auto payloadPart = QByteArray::fromStdString(token.substr(0, dot));
    const auto signature = QByteArray::fromStdString(token.substr(dot + 1));
    const auto expected = Signature(payloadPart);
    // The comparison reads expected.size() bytes from both buffers, so the lengths must agree
    // first. CRYPTO_memcmp takes the same time wherever the bytes differ.
    if (signature.size() != expected.size() ||
        CRYPTO_memcmp(signature.constData(), expected.constData(), expected.size()) != 0) {
        return std::nullopt;
    }
    const auto decoded = QByteArray::fromBase64Encoding(payloadPart, Base64Url);
    if (!decoded) {
        return std::nullopt;
    }
    const auto payload = Common::JsonInput::ParseOrDiscarded(decoded.decoded.toStdString());
    if (!payload.is_object() || !payload.contains("sub") || !payload["sub"].is_string() ||
        !payload.contains("exp") || !payload["exp"].is_number_integer()) {
        return std::nullopt;
    }
    // The expiry second itself is already too late: with exp 100, a token passes at 99 and fails
    // at 100.
    if (payload["exp"].template get<qint64>() <= now.toSecsSinceEpoch()) {
        return std::nullopt;
    }
    return payload["sub"].template get<std::string>();
}

}  // namespace Zelbar::Backend::Auth
