#pragma once

#include <QString>
#include <memory>
#include <string>

#include "Store/Json.h"

namespace Zelbar::Backend::Tests {

// A tiny local OpenID Connect provider: an RSA key whose public half is published as a JWKS
// file, and ID tokens signed with it (or with a key nobody published).
class TestIdentityProvider {
public:
    static constexpr const char* Issuer = "https://accounts.test.example";
    static constexpr const char* Audience = "zelbar-test-client";

    TestIdentityProvider();
    ~TestIdentityProvider();

    void WriteJwks(const QString& path) const;
    // A token for `subject`; claims override the defaults (iss, aud, iat, exp one hour on).
    std::string IdToken(const std::string& subject, const Store::Json& claims = {},
                        bool signWithUnpublishedKey = false) const;

private:
    struct Keys;
    std::unique_ptr<Keys> _keys;
};

}  // namespace Zelbar::Backend::Tests
