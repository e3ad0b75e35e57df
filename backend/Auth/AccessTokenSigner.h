#pragma once

#include <QByteArray>
#include <QDateTime>
#include <optional>
#include <string>

namespace Zelbar::Backend::Auth {

// Short-lived access tokens: base64url(payload JSON) "." base64url(HMAC-SHA256 of the first
// part). The payload names the user ("sub") and the expiry in Unix seconds ("exp").
class AccessTokenSigner {
public:
    explicit AccessTokenSigner(QByteArray key) : _key(std::move(key)) {}

    std::string Issue(const std::string& userId, const QDateTime& expiresAt) const;
    // The user id of a well-signed, unexpired token.
    std::optional<std::string> Verify(const std::string& token, const QDateTime& now) const;

private:
    QByteArray Signature(const QByteArray& payloadPart) const;

    QByteArray _key;
};

}  // namespace Zelbar::Backend::Auth
