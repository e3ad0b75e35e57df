/*
 * Keeps one JSON-over-WebSocket connection going and matches replies to requests by id. A request
 * enters _pending and _order, and SendQueued writes it out once the server's hello has set _open;
 * a reply, a timeout or a lost socket then removes it from _pending and completes its future.
 * Connect builds a fresh socket for each attempt, and OnConnectTimeout and OnDisconnected both end
 * in ScheduleReconnect, which retries while _wanted is set. A socket is detached from this object
 * before it is dropped, so a dying one cannot disturb its successor.
 */
#include "Common/Backend/BackendConnection.h"

#include <QJsonDocument>
#include <QLoggingCategory>

#include "Common/Backend/BackendError.h"
#include "Common/Backend/Promises.h"

namespace Zelbar::Common::Backend {

namespace {
Q_LOGGING_CATEGORY(lcBackend, "zelbar.backend")
constexpr int FirstBackoffMs = 250;
constexpr int LastBackoffMs = 8000;

}  // namespace

BackendConnection::BackendConnection(QUrl url, QObject* parent)
    : QObject(parent), _url(std::move(url)) {
    _reconnect.setSingleShot(true);
    connect(&_reconnect, &QTimer::timeout, this, &BackendConnection::Connect);
    _connectTimeout.setSingleShot(true);
    connect(&_connectTimeout, &QTimer::timeout, this, &BackendConnection::OnConnectTimeout);
}

BackendConnection::~BackendConnection() {
    Close();
}

// Callers that arrive while an Open is pending share its future. Otherwise a new socket is made
// even if one is open: requests already sent on the old one fail, unsent ones move over, and Lost
// is not emitted. If the attempt fails, so does the future, but _wanted stays true and retries go
// on.
QFuture<void> BackendConnection::Open() {
    _wanted = true;
    _reconnect.stop();
    if (_opening) {
        return _opening->future();
    }
    _opening = StartedPromise<void>();
    auto future = _opening->future();
    Connect();
    return future;
}

void BackendConnection::Close() {
    _wanted = false;
    _reconnect.stop();
    _connectTimeout.stop();
    if (_socket) {
        _socket->disconnect(this);
        _socket->abort();
        _socket.reset();
    }
    const bool wasOpen = std::exchange(_open, false);
    // keys() is a copy, which matters because Fail erases from _pending during the loop. Unlike
    // after a drop, unsent requests fail here too.
    for (const auto id : _pending.keys()) {
        Fail(id, BackendError::ConnectionLost, QStringLiteral("The connection was closed"));
    }
    if (_opening) {
        _opening->setException(std::make_exception_ptr(BackendError(
            BackendError::ConnectionLost, QStringLiteral("The connection was closed"))));
        _opening->finish();
        _opening.reset();
    }
    if (wasOpen) {
        Q_EMIT Lost(QStringLiteral("closed"));
    }
}

QFuture<QJsonObject> BackendConnection::Request(const QString& op, const QJsonObject& body) {
    const auto id = Enqueue(op, body, false);
    auto future = _pending[id].promise->future();
    // While a socket awaits its hello or a retry is scheduled, the request just stays queued.
    // Otherwise it starts the connection itself, which also brings one back after Close.
    if (_open) {
        SendQueued();
    } else if (!_socket && !_reconnect.isActive()) {
        _wanted = true;
        Connect();
    }
    return future;
}

// The timeout starts here and not at sending, so time in the queue counts: with the default 15000
// ms, a request queued for 10 s has 5 s left for its reply.
qint64 BackendConnection::Enqueue(const QString& op, const QJsonObject& body, bool first) {
    const auto id = ++_nextId;
    Pending pending{op, body, StartedPromise<QJsonObject>(), std::make_shared<QTimer>()};
    pending.timeout->setSingleShot(true);
    connect(pending.timeout.get(), &QTimer::timeout, this, [this, id, op] {
        Fail(id, BackendError::Timeout, QStringLiteral("No reply to %1 in time").arg(op));
    });
    pending.timeout->start(_requestTimeout);
    _pending.insert(id, std::move(pending));
    if (first) {
        _order.push_front(id);
    } else {
        _order.push_back(id);
    }
    return id;
}

void BackendConnection::Connect() {
    if (_socket) {
        _socket->disconnect(this);
        _socket->abort();
    }
    _open = false;
    // Anything already on the old socket can no longer be answered.
    for (const auto id : _pending.keys()) {
        if (_pending[id].sent) {
            Fail(id, BackendError::ConnectionLost, QStringLiteral("The connection was reset"));
        }
    }
    _socket = std::make_unique<QWebSocket>();
    _socket->setMaxAllowedIncomingMessageSize(4 * 1024 * 1024);
    auto* socket = _socket.get();
    connect(socket, &QWebSocket::textMessageReceived, this, &BackendConnection::OnText);
    connect(socket, &QWebSocket::disconnected, this, &BackendConnection::OnDisconnected);
    // Qt 6.4 names the failure signal error(); errorOccurred() came later.
    connect(socket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), this,
            [this, socket] {
                // An error that leaves the socket unconnected is treated as a drop. If
                // disconnected is emitted as well, OnDisconnected still runs once, because its
                // first call detaches the socket.
                if (socket->state() == QAbstractSocket::UnconnectedState) {
                    OnDisconnected();
                }
            });
    _connectTimeout.start(_requestTimeout);
    socket->open(_url);
}

// Queued requests are left alone: none is sent before the hello, so they wait for the next attempt
// within their own timeouts.
void BackendConnection::OnConnectTimeout() {
    if (_open || !_socket) {
        return;
    }
    qCWarning(lcBackend, "No hello from %s in time", qPrintable(_url.toString()));
    _socket->disconnect(this);
    _socket->abort();
    _socket.reset();
    if (auto opening = std::exchange(_opening, nullptr)) {
        opening->setException(std::make_exception_ptr(
            BackendError(BackendError::Timeout, QStringLiteral("The backend did not answer"))));
        opening->finish();
    }
    ScheduleReconnect();
}

// The presence of "ok", whatever its value, marks a reply; pushes are told apart by op. Text that
// is not a JSON object parses to an empty one and matches no branch.
void BackendConnection::OnText(const QString& text) {
    const auto utf8 = text.toUtf8();
    const auto message = QJsonDocument::fromJson(utf8).object();
    const auto op = message.value(QStringLiteral("op")).toString();
    if (message.contains(QStringLiteral("ok"))) {
        OnReply(message);
    } else if (op == u"hello") {
        OnHello();
    } else if (op == u"snapshot") {
        Q_EMIT SnapshotText(message.value(QStringLiteral("listenerId")).toString(), utf8);
        Q_EMIT Snapshot(message.value(QStringLiteral("listenerId")).toString(),
                        message.value(QStringLiteral("exists")).toBool(),
                        message.value(QStringLiteral("data")).toObject());
    } else if (op == u"listenerEnded") {
        Q_EMIT ListenerEnded(message.value(QStringLiteral("listenerId")).toString(),
                             message.value(QStringLiteral("reason")).toString());
    } else if (op == u"message") {
        Q_EMIT Message(message.value(QStringLiteral("message")).toObject());
    }  // Pushes we do not know are ignored, as the protocol asks.
}

void BackendConnection::OnHello() {
    _connectTimeout.stop();
    // After an explicit Open the token is not presented; it is used when the socket came back
    // through a retry or a Request.
    const bool resuming = !_opening && !_resumeToken.isEmpty();
    _open = true;
    _backoff = 0;
    if (resuming) {
        // Queued at the front so that waiting requests reach the server after the sign-in. They
        // follow at once, without waiting for its reply.
        const auto id = Enqueue(QStringLiteral("signInWithRefreshToken"),
                                {{QStringLiteral("refreshToken"), _resumeToken}}, true);
        _pending[id].promise->future().onFailed(this, [this](const BackendError& error) {
            qCWarning(lcBackend, "Resuming the session failed: %s", error.what());
            Q_EMIT ResumeFailed(error.Message());
            return QJsonObject();
        });
    }
    SendQueued();
    if (auto opening = std::exchange(_opening, nullptr)) {
        opening->finish();
    }
    qCInfo(lcBackend, "Connected to %s", qPrintable(_url.toString()));
    Q_EMIT Opened(resuming);
}

void BackendConnection::SendQueued() {
    while (_open && !_order.empty()) {
        const auto id = _order.front();
        _order.pop_front();
        if (const auto found = _pending.find(id); found != _pending.end()) {
            SendNow(id, *found);
        }
    }
}

void BackendConnection::SendNow(qint64 id, Pending& pending) {
    // From here on a lost connection fails the request instead of carrying it over, since nobody
    // can tell whether the server acted on it.
    pending.sent = true;
    QJsonObject message{{QStringLiteral("id"), id}, {QStringLiteral("op"), pending.op}};
    if (!pending.body.isEmpty()) {
        message.insert(QStringLiteral("body"), pending.body);
    }
    _socket->sendTextMessage(
        QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
}

void BackendConnection::OnReply(const QJsonObject& message) {
    const auto id = message.value(QStringLiteral("id")).toInteger(-1);
    const auto found = _pending.find(id);
    if (found == _pending.end()) {
        return;  // timed out already, or a reply with "id": null to a frame we never sent
    }
    // Taken out of _pending before the promise completes, so a continuation that makes a new
    // Request meets a consistent table and a second reply with this id is ignored.
    auto pending = std::move(*found);
    _pending.erase(found);
    pending.timeout->stop();
    if (message.value(QStringLiteral("ok")).toBool()) {
        pending.promise->addResult(message.value(QStringLiteral("result")).toObject());
    } else {
        const auto error = message.value(QStringLiteral("error")).toObject();
        pending.promise->setException(std::make_exception_ptr(
            BackendError(error.value(QStringLiteral("code")).toString(),
                         error.value(QStringLiteral("message")).toString(),
                         error.value(QStringLiteral("functionCode")).toString())));
    }
    pending.promise->finish();
}

void BackendConnection::Fail(qint64 id, const QString& code, const QString& message) {
    const auto found = _pending.find(id);
    if (found == _pending.end()) {
        return;
    }
    auto pending = std::move(*found);
    _pending.erase(found);
    // A request can time out while still queued; removing its id keeps stale ones from piling up
    // during a long outage.
    std::erase(_order, id);
    pending.timeout->stop();
    pending.promise->setException(std::make_exception_ptr(BackendError(code, message)));
    pending.promise->finish();
}

void BackendConnection::OnDisconnected() {
    _connectTimeout.stop();
    const auto reason = _socket ? _socket->errorString() : QString();
    if (_socket) {
        _socket->disconnect(this);
        // This can run inside one of the socket's own signals, so deletion is left to the event
        // loop.
        _socket.release()->deleteLater();
    }
    const bool wasOpen = std::exchange(_open, false);
    for (const auto id : _pending.keys()) {
        if (_pending[id].sent) {
            Fail(id, BackendError::ConnectionLost, QStringLiteral("The connection was lost"));
        }
    }
    if (auto opening = std::exchange(_opening, nullptr)) {
        opening->setException(std::make_exception_ptr(BackendError(
            BackendError::ConnectionLost, QStringLiteral("Cannot reach the backend: ") + reason)));
        opening->finish();
    }
    if (wasOpen) {
        qCWarning(lcBackend, "Disconnected: %s", qPrintable(reason));
        Q_EMIT Lost(reason);
    }
    ScheduleReconnect();
}

// The waits run 250, 500, 1000, 2000, 4000 and 8000 ms, then stay at 8000 until OnHello sets
// _backoff to 0. A timer already running is left as it is, so a second call neither postpones the
// retry nor doubles the wait.
void BackendConnection::ScheduleReconnect() {
    if (!_wanted || _reconnect.isActive()) {
        return;
    }
    _backoff = _backoff == 0 ? FirstBackoffMs : std::min(_backoff * 2, LastBackoffMs);
    _reconnect.start(_backoff);
}

}  // namespace Zelbar::Common::Backend
