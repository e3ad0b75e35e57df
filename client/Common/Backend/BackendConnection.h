#pragma once

#include <QFuture>
#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QPromise>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>
#include <deque>
#include <memory>

namespace Zelbar::Common::Backend {

// The one WebSocket to zelbar-backend. Requests are JSON messages with ids; each gets exactly
// one reply, or fails with connection-lost or timeout, so no caller ever waits forever.
// Requests made while the socket is down wait (up to their timeout) for the next connection;
// an unexpected drop reconnects with backoff and signs the session in again first.
class BackendConnection : public QObject {
    Q_OBJECT

public:
    explicit BackendConnection(QUrl url, QObject* parent = nullptr);
    ~BackendConnection() override;

    const QUrl& Url() const { return _url; }
    bool IsOpen() const { return _open; }
    // Also the limit for setting up a connection.
    void SetRequestTimeout(int milliseconds) { _requestTimeout = milliseconds; }

    // Opens the socket (dropping any earlier one) and completes once the server said hello.
    QFuture<void> Open();
    void Close();
    QFuture<QJsonObject> Request(const QString& op, const QJsonObject& body = {});

    // Presented with signInWithRefreshToken whenever the connection is re-established.
    void SetResumeRefreshToken(const QString& refreshToken) { _resumeToken = refreshToken; }

Q_SIGNALS:
    // `resumed`: the session was signed in again on its own after a drop; otherwise the new
    // connection is signed out.
    void Opened(bool resumed);
    void Lost(const QString& reason);
    // The session could not be signed in again after a drop: the connection is signed out.
    void ResumeFailed(const QString& message);
    // A push message for the signed-in player.
    void Message(const QJsonObject& message);
    // The snapshot's whole message as it came, just before Snapshot: the member order a
    // QJsonObject does not keep, for documents whose order the backend checks.
    void SnapshotText(const QString& listenerId, const QByteArray& message);
    void Snapshot(const QString& listenerId, bool exists, const QJsonObject& data);
    void ListenerEnded(const QString& listenerId, const QString& reason);

private:
    struct Pending {
        QString op;
        QJsonObject body;
        std::shared_ptr<QPromise<QJsonObject>> promise;
        std::shared_ptr<QTimer> timeout;
        bool sent = false;
    };

    void Connect();
    void OnText(const QString& text);
    void OnHello();
    void OnConnectTimeout();
    void OnReply(const QJsonObject& message);
    void OnDisconnected();
    void SendQueued();
    void SendNow(qint64 id, Pending& pending);
    void Fail(qint64 id, const QString& code, const QString& message);
    void ScheduleReconnect();
    qint64 Enqueue(const QString& op, const QJsonObject& body, bool first);

    QUrl _url;
    std::unique_ptr<QWebSocket> _socket;
    bool _open = false;
    bool _wanted = false;  // whether the connection should be kept up
    qint64 _nextId = 0;
    QHash<qint64, Pending> _pending;
    std::deque<qint64> _order;  // ids waiting to be sent, in request order
    std::shared_ptr<QPromise<void>> _opening;
    QTimer _reconnect;
    QTimer _connectTimeout;  // a server that takes the connection but never says hello
    int _backoff = 0;
    int _requestTimeout = 15000;
    QString _resumeToken;
};

}  // namespace Zelbar::Common::Backend
