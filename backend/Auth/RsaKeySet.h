#pragma once

#include <map>
#include <memory>
#include <string>

#include "Store/Json.h"

namespace Zelbar::Backend::Auth {

// RSA public keys by key id, read from a JWKS document; verifies RS256 signatures.
class RsaKeySet {
public:
    RsaKeySet();
    ~RsaKeySet();
    RsaKeySet(RsaKeySet&&) noexcept;
    RsaKeySet& operator=(RsaKeySet&&) noexcept;

    static RsaKeySet FromJwks(const Store::Json& jwks);
    bool Verify(const std::string& keyId, const std::string& signedPart,
                const std::string& signature) const;
    std::size_t Size() const;

private:
    struct Keys;
    std::unique_ptr<Keys> _keys;
};

}  // namespace Zelbar::Backend::Auth
