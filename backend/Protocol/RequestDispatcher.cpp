/*
 * Maps operation names to handlers and runs the one a request names. The constructor fills the
 * route table once, and Dispatch only looks things up in it. Dispatch refuses an unknown name
 * first, then a connection without a user where the route needs one, and only then calls the
 * handler. Whatever RequestError a handler throws passes through to the caller.
 */
#include "Protocol/RequestDispatcher.h"

#include "Protocol/ClientConnection.h"
#include "Protocol/RequestError.h"

namespace Zelbar::Backend::Protocol {

// The handlers capture this, so they stay tied to the dispatcher they were built in; a copy's
// table would still call into the first one.
RequestDispatcher::RequestDispatcher(BackendServices& services)
    : _documents(services), _listeners(services), _sessions(services), _serviceRequests(services) {
    // Wraps the members that need only the caller's user id. Query, Set and Add take the whole
    // connection and get their own lambdas below.
    const auto document =
        [this](Store::Json (DocumentRequests::*member)(const std::string&, const Store::Json&)) {
            return Route{[this, member](ClientConnection& c, const Store::Json& body) {
                             return (_documents.*member)(c.UserId(), body);
                         },
                         true};
        };
    _routes["get"] = document(&DocumentRequests::Get);
    _routes["query"] = {[this](auto& c, const auto& b) { return _documents.Query(c, b); }, true};
    _routes["set"] = {[this](auto& c, const auto& b) { return _documents.Set(c, b); }, true};
    _routes["add"] = {[this](auto& c, const auto& b) { return _documents.Add(c, b); }, true};
    _routes["update"] = document(&DocumentRequests::Update);
    _routes["delete"] = document(&DocumentRequests::Delete);
    _routes["listen"] = {[this](auto& c, const auto& b) { return _listeners.Listen(c, b); }, true};
    _routes["unlisten"] = {[this](auto& c, const auto& b) { return _listeners.Unlisten(c, b); },
                           true};
    _routes["signInAnonymously"] = {
        [this](auto& c, const auto&) { return _sessions.SignInAnonymously(c); }, false};
    _routes["signInWithRefreshToken"] = {
        [this](auto& c, const auto& b) { return _sessions.SignInWithRefreshToken(c, b); }, false};
    _routes["signInWithAccessToken"] = {
        [this](auto& c, const auto& b) { return _sessions.SignInWithAccessToken(c, b); }, false};
    _routes["signInWithIdToken"] = {
        [this](auto& c, const auto& b) { return _sessions.SignInWithIdToken(c, b); }, false};
    // Needs a signed-in user, because the identity is linked to the account this connection
    // already has.
    _routes["linkIdToken"] = {
        [this](auto& c, const auto& b) { return _sessions.LinkIdToken(c, b); }, true};
    // Open before sign-in: the user id is then empty, and GetConfig skips its policy check for an
    // empty caller.
    _routes["getConfig"] = {
        [this](auto& c, const auto& b) { return _serviceRequests.GetConfig(c.UserId(), b); },
        false};
    _routes["call"] = {[this](auto& c, const auto& b) {
                           return _serviceRequests.Call({c.UserId(), c.PeerAddress()}, b);
                       },
                       true};
    _routes["getMessagingToken"] = {
        [this](auto& c, const auto&) { return _serviceRequests.GetMessagingToken(c.UserId()); },
        true};
    _routes["ping"] = {[](auto&, const auto&) { return Store::Json::object(); }, false};
}

Store::Json RequestDispatcher::Dispatch(ClientConnection& connection, const Request& request) {
    const auto found = _routes.find(request.op);
    if (found == _routes.end()) {
        throw RequestError("unknown-op", "unknown operation \"" + request.op.substr(0, 64) + "\"");
    }
    // An empty user id is what marks a connection as not signed in. Handlers behind this check may
    // count on a real one.
    if (found->second.needsSignIn && connection.UserId().empty()) {
        throw RequestError("unauthenticated", "sign in first");
    }
    return found->second.handler(connection, request.body);
}

}  // namespace Zelbar::Backend::Protocol
