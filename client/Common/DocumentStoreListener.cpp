/*
 * Follows one document at a time: Connect subscribes to the connection's signals, asks the server
 * to listen and passes on the snapshots that carry the id it gets back. Each Connect and Stop
 * raises _attempt, so a late reply can be told from the current one. Stop ends listening quietly
 * and tells the server, while Detach handles an end that came from outside and reports it on
 * Failed. Both drop the signal connections and the listener id.
 */
#include "Common/DocumentStoreListener.h"

#include "Common/Backend/BackendError.h"
#include "Common/DocumentStoreClient.h"

namespace Zelbar::Common {

DocumentStoreListener::DocumentStoreListener(QObject* parent) : IBidirectionable(parent) {}

DocumentStoreListener::~DocumentStoreListener() {
    Stop();
}

void DocumentStoreListener::Connect(const QString& path, const QString& id) {
    Stop();
    // Captured by the reply handlers below; any later Connect or Stop changes _attempt and so
    // marks this request as outdated.
    const auto attempt = ++_attempt;
    _path = path;
    _document = id;
    _store = DocumentStoreClient::DocumentStore();
    if (_store.isNull()) {
        Q_EMIT Failed(QStringLiteral("The backend has not been started"));
        return;
    }
    // Snapshots can follow the listen reply at once; take them by id once we know it, and hold
    // back the ones that arrive before.
    _connections << connect(
        _store, &Backend::BackendConnection::Snapshot, this,
        [this](const QString& listenerId, bool exists, const QJsonObject& data) {
            // The connection's signal covers all its listeners, so snapshots are told apart by id.
            if (listenerId == _listener) {
                Q_EMIT Received(exists ? std::optional(data) : std::nullopt);
            } else if (_listener.isEmpty()) {
                // No id is known yet, so the snapshot may belong to another listener; it is kept
                // with its id and sorted out when the reply comes.
                _early.append({listenerId, exists, data});
            }
        });
    _connections << connect(_store, &Backend::BackendConnection::ListenerEnded, this,
                            [this](const QString& listenerId, const QString& reason) {
                                if (listenerId == _listener) {
                                    Detach(QStringLiteral("Listener ended: ") + reason);
                                }
                            });
    _connections << connect(_store, &Backend::BackendConnection::Lost, this,
                            [this] { Detach(QStringLiteral("Connection lost")); });
    const QJsonObject body{{QStringLiteral("collection"), path}, {QStringLiteral("docId"), id}};
    // Passing this as context runs the handlers in this object's thread and keeps them from
    // running once it is destroyed.
    _store->Request(QStringLiteral("listen"), body)
        .then(this,
              [this, attempt, store = _store](const QJsonObject& result) {
                  const auto listenerId = result.value(QStringLiteral("listenerId")).toString();
                  if (attempt != _attempt) {
                      // Stopped or connected elsewhere meanwhile: the server must not keep it.
                      if (!store.isNull() && store->IsOpen()) {
                          store->Request(QStringLiteral("unlisten"),
                                         {{QStringLiteral("listenerId"), listenerId}});
                      }
                      return;
                  }
                  _listener = listenerId;
                  // The list is emptied before the loop, so a slot that calls Stop or Connect
                  // cannot change it while it is being walked.
                  for (const auto& early : std::exchange(_early, {})) {
                      if (early.listenerId == _listener) {
                          Q_EMIT Received(early.exists ? std::optional(early.data) : std::nullopt);
                      }
                  }
              })
        .onFailed(this, [this, attempt](const Backend::BackendError& error) {
            // A failure of an outdated request must not tear down the attempt that followed it.
            if (attempt == _attempt) {
                Detach(error.Message());
            }
        });
}

QFuture<bool> DocumentStoreListener::Send(const QJsonObject& updates) {
    if (_document.isEmpty()) {
        return QtFuture::makeExceptionalFuture<bool>(
            Backend::BackendError(QStringLiteral("not-connected"),
                                  QStringLiteral("Call Send() after calling Connect()")));
    }
    // Needs only the address given to Connect, not the listen reply, so updates can be sent before
    // the first snapshot.
    return DocumentStoreClient::Update(_path, _document, updates);
}

void DocumentStoreListener::Stop() {
    // Raised before the early return, so a pending reply is disowned even when there is nothing
    // left to clean up.
    ++_attempt;  // a listen reply still on its way belongs to no one now
    if (_listener.isEmpty() && _connections.isEmpty()) {
        return;
    }
    qInfo("Stop Listener");
    // A request made while the socket is down would wait for the next connection, so unlisten is
    // sent only on an open one.
    if (!_listener.isEmpty() && !_store.isNull() && _store->IsOpen()) {
        _store->Request(QStringLiteral("unlisten"), {{QStringLiteral("listenerId"), _listener}});
    }
    for (const auto& connection : std::as_const(_connections)) {
        disconnect(connection);
    }
    _connections.clear();
    _listener.clear();
    _early.clear();
}

void DocumentStoreListener::Detach(const QString& reason) {
    for (const auto& connection : std::as_const(_connections)) {
        disconnect(connection);
    }
    _connections.clear();
    _listener.clear();
    // Emitted last: a slot may call Connect straight away, and clearing afterwards would wipe out
    // the new subscription.
    Q_EMIT Failed(reason);
}

}  // namespace Zelbar::Common
