#include "Protocol/ListenerRequests.h"

#include "Protocol/ClientConnection.h"
#include "Protocol/RequestArguments.h"
#include "Protocol/RequestError.h"

namespace Zelbar::Backend::Protocol {

Store::Json ListenerRequests::Listen(ClientConnection& connection, const Store::Json& body) {
    const auto key = RequestArguments(body).Key();
    if (static_cast<int>(connection.ListenerCount()) >=
        _services.limits.maxListenersPerConnection) {
        throw RequestError("too-many-listeners", "this connection has too many listeners");
    }
    // Pending writes are committed and other processes' writes taken in (and their changes sent
    // out) first, so the state read here is committed state, the listener's changes start
    // right after it, and a write from before the listen does not come again as a change.
    _services.store.PollExternalChanges();
    const auto document = _services.store.Get(key);
    if (!_services.policy.AllowsRead(connection.UserId(), key, document)) {
        throw RequestError("permission-denied", "not allowed");
    }
    const auto listenerId = connection.AddListener(key);
    // Sent right behind the reply, before the event loop runs anything else, so no commit can
    // fall between this state and the changes the subscription reports.
    const Store::DocumentChange current{key, document, 0};
    connection.AfterReply(
        [&connection, listenerId, current] { connection.PushSnapshot(listenerId, current); });
    return {{"listenerId", listenerId}};
}

Store::Json ListenerRequests::Unlisten(ClientConnection& connection, const Store::Json& body) {
    const auto listenerId = RequestArguments(body).String("listenerId");
    if (!connection.RemoveListener(listenerId)) {
        throw RequestError("not-found", "no such listener");
    }
    return Store::Json::object();
}

}  // namespace Zelbar::Backend::Protocol
