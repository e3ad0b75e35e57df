#pragma once

#include "Access/UsageAllowance.h"
#include "Protocol/BackendServices.h"

namespace Zelbar::Backend::Protocol {

class ClientConnection;

// The sign-ins: a new anonymous user, the same user again from a refresh token, or a resumed
// connection with a still-valid access token.
class SessionRequests {
public:
    explicit SessionRequests(BackendServices& services)
        : _services(services),
          _signUps(services.quotas.signUpsPerAddress, 0, services.quotas.Period()) {}

    Store::Json SignInAnonymously(ClientConnection& connection);
    Store::Json SignInWithRefreshToken(ClientConnection& connection, const Store::Json& body);
    Store::Json SignInWithAccessToken(ClientConnection& connection, const Store::Json& body);
    Store::Json SignInWithIdToken(ClientConnection& connection, const Store::Json& body);
    Store::Json LinkIdToken(ClientConnection& connection, const Store::Json& body);

private:
    static Store::Json Reply(const Auth::Session& session);
    static void CheckNotSignedIn(const ClientConnection& connection);

    BackendServices& _services;
    // New anonymous accounts per address: each costs the store a user and a session for good.
    Access::UsageAllowance _signUps;
};

}  // namespace Zelbar::Backend::Protocol
