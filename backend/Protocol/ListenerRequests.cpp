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
    // out) first, so the state read here is committed state and the listener's changes start
    // right after it. Where other processes write, the feed may still bring commits this state
    // shows; the listener drops those.
    _services.store.PollExternalChanges();
    auto state = _services.store.GetState(key);
    if (!_services.policy.AllowsRead(connection.UserId(), key, state.data)) {
        throw RequestError("permission-denied", "not allowed");
    }
    const auto listenerId = connection.AddListener(key, std::move(state.shows));
    // The first state goes out right behind the reply; changes meanwhile wait for it.
    const Store::DocumentChange first{key, std::move(state.data), 0};
    connection.AfterReply([&connection, listenerId, first](bool replied) {
        if (replied) {
            connection.StartListener(listenerId, first);
        } else {
            connection.RemoveListener(listenerId);
        }
    });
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
