#pragma once

#include <string>
#include <vector>

namespace Zelbar::Backend::Auth {

// An OpenID Connect provider whose ID tokens may be linked to users: its id ("google.com"),
// issuer, the client id its tokens must be addressed to, and its published keys (a JWKS file).
struct IdentityProvider {
    std::string id;
    std::string issuer;
    std::string audience;
    std::string keysFile;
};

}  // namespace Zelbar::Backend::Auth
