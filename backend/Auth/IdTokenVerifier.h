#pragma once

#include <QDateTime>
#include <string>

#include "Auth/IdentityProvider.h"
#include "Auth/RsaKeySet.h"

namespace Zelbar::Backend::Auth {

struct VerifiedIdentity {
    std::string subject;
    std::string error;  // empty when the token is good
};

// Checks an OpenID Connect ID token of one provider: RS256 signature by one of its keys,
// issuer, audience, expiry (and an issue time not in the future).
class IdTokenVerifier {
public:
    static constexpr qint64 ClockSkewSeconds = 60;

    IdTokenVerifier(IdentityProvider provider, RsaKeySet keys)
        : _provider(std::move(provider)), _keys(std::move(keys)) {}

    VerifiedIdentity Verify(const std::string& idToken, const QDateTime& now) const;
    const IdentityProvider& Provider() const { return _provider; }

private:
    IdentityProvider _provider;
    RsaKeySet _keys;
};

}  // namespace Zelbar::Backend::Auth
