/*
 * Signs a connection in by one of four ways, or links a further identity to the user it has. Each
 * sign-in first makes sure the connection has no user, then has the auth service create or verify
 * one, and calls connection.SignIn only once that has worked. A refused attempt therefore leaves
 * the connection without a user, free to try again.
 */
#include "Protocol/SessionRequests.h"

#include "Protocol/ClientConnection.h"
#include "Protocol/RequestArguments.h"
#include "Protocol/RequestError.h"

namespace Zelbar::Backend::Protocol {

// Hands the client both tokens; a later connection can present either one to get the same user
// back.
Store::Json SessionRequests::Reply(const Auth::Session& session) {
    return {{"userId", session.userId},
            {"accessToken", session.accessToken},
            {"refreshToken", session.refreshToken},
            {"expiresIn", session.expiresInSeconds},
            {"providers", session.providers}};
}

// Switching users would leave listeners opened under the first user's rights.
void SessionRequests::CheckNotSignedIn(const ClientConnection& connection) {
    if (!connection.UserId().empty()) {
        throw RequestError("already-signed-in", "this connection is already signed in");
    }
}

Store::Json SessionRequests::SignInAnonymously(ClientConnection& connection) {
    CheckNotSignedIn(connection);
    // Taken after the signed-in check, so a repeated sign-in on one connection uses up nothing,
    // and before the account is made, so a refused address adds none.
    if (!_signUps.TryTake(connection.PeerAddress())) {
        throw RequestError("quota-exceeded",
                           "too many new accounts from this address; sign in with an account "
                           "made before, or try again later");
    }
    const auto session = _services.auth.SignInAnonymously();
    connection.SignIn(session.userId);
    return Reply(session);
}

Store::Json SessionRequests::SignInWithRefreshToken(ClientConnection& connection,
                                                    const Store::Json& body) {
    CheckNotSignedIn(connection);
    // No session comes back for a token the auth service does not accept; its user is known only
    // from the session.
    const auto session = _services.auth.Refresh(RequestArguments(body).String("refreshToken"));
    if (!session) {
        throw RequestError("invalid-token", "unknown refresh token");
    }
    connection.SignIn(session->userId);
    return Reply(*session);
}

Store::Json SessionRequests::SignInWithAccessToken(ClientConnection& connection,
                                                   const Store::Json& body) {
    CheckNotSignedIn(connection);
    const auto userId =
        _services.auth.VerifyAccessToken(RequestArguments(body).String("accessToken"));
    if (!userId) {
        throw RequestError("invalid-token", "the access token is invalid or expired");
    }
    connection.SignIn(*userId);
    // No session is made here, so the reply carries no tokens and the client goes on with those it
    // has.
    return {{"userId", *userId}};
}

Store::Json SessionRequests::SignInWithIdToken(ClientConnection& connection,
                                               const Store::Json& body) {
    CheckNotSignedIn(connection);
    const RequestArguments arguments(body);
    auto outcome =
        _services.auth.SignInWithIdToken(arguments.String("provider"), arguments.String("idToken"));
    // The outcome holds either an error or a session; with the error ruled out, the get below
    // finds the session.
    if (const auto* error = std::get_if<Auth::IdentityError>(&outcome)) {
        throw RequestError(error->code, error->message);
    }
    const auto& session = std::get<Auth::Session>(outcome);
    connection.SignIn(session.userId);
    return Reply(session);
}

Store::Json SessionRequests::LinkIdToken(ClientConnection& connection, const Store::Json& body) {
    const RequestArguments arguments(body);
    // There is no check for a user here: the route lets only signed-in connections through. The
    // connection keeps its user id, as SignIn is not called again.
    auto outcome = _services.auth.Link(connection.UserId(), arguments.String("provider"),
                                       arguments.String("idToken"));
    if (const auto* error = std::get_if<Auth::IdentityError>(&outcome)) {
        throw RequestError(error->code, error->message);
    }
    return std::get<Store::Json>(outcome);
}

}  // namespace Zelbar::Backend::Protocol
