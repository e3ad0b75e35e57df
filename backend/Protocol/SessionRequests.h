#pragma once

#include "Protocol/BackendServices.h"

namespace Zelbar::Backend::Protocol {

class ClientConnection;

// The sign-ins: a new anonymous user, the same user again from a refresh token, or a resumed
// connection with a still-valid access token.
class SessionRequests {
public:
    explicit SessionRequests(BackendServices& services) : _services(services) {}

    Store::Json SignInAnonymously(ClientConnection& connection);
    Store::Json SignInWithRefreshToken(ClientConnection& connection, const Store::Json& body);
    Store::Json SignInWithAccessToken(ClientConnection& connection, const Store::Json& body);
    Store::Json SignInWithIdToken(ClientConnection& connection, const Store::Json& body);
    Store::Json LinkIdToken(ClientConnection& connection, const Store::Json& body);

private:
    static Store::Json Reply(const Auth::Session& session);
    static void CheckNotSignedIn(const ClientConnection& connection);

    BackendServices& _services;
};

}  // namespace Zelbar::Backend::Protocol
