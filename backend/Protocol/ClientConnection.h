#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QWebSocket>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Protocol/BackendServices.h"
#include "Protocol/RateLimiter.h"
#include "Store/Json.h"

namespace Zelbar::Backend::Protocol {

class RequestDispatcher;

// One client's WebSocket: reads requests, sends one reply per request and pushes listener
// snapshots. Holds the signed-in user and the connection's listeners.
class ClientConnection : public QObject {
    Q_OBJECT

public:
    ClientConnection(std::unique_ptr<QWebSocket> socket, BackendServices& services,
                     RequestDispatcher& dispatcher, QObject* parent = nullptr);
    ~ClientConnection() override;

    const std::string& UserId() const { return _userId; }
    void SignIn(const std::string& userId);
    void Push(const Store::Json& message);
    void PushText(const std::string& text);

    std::string AddListener(const Store::DocumentKey& key);
    bool RemoveListener(const std::string& listenerId);
    std::size_t ListenerCount() const { return _listeners.size(); }
    void PushSnapshot(const std::string& listenerId, const Store::DocumentChange& change);
    // Runs right after the current request's reply is sent (dropped if the request fails).
    void AfterReply(std::function<void()> action) { _afterReply.push_back(std::move(action)); }
    // Tells each listener why it ends and closes the socket.
    void Shut(const std::string& reason);

signals:
    void Closed(ClientConnection* connection);

private:
    void OnText(const QString& text);
    void OnDisconnected();
    void CheckIdle(qint64 idleMs);
    void Reply(const Store::Json& id, const Store::Json& result);
    static Store::Json Failure(const Store::Json& id, const std::string& code,
                               const std::string& message, const std::string& functionCode);
    void ReplyError(const Store::Json& id, const std::string& code, const std::string& message,
                    const std::string& functionCode = {});
    void EndListeners(const std::string& reason);

    std::unique_ptr<QWebSocket> _socket;
    BackendServices& _services;
    RequestDispatcher& _dispatcher;
    RateLimiter _rate;
    QTimer _idle;
    QElapsedTimer _lastActivity;
    QTimer _keepalive;
    std::string _userId;
    std::map<std::string, Store::ChangeFeed::SubscriptionId> _listeners;
    std::uint64_t _nextListener = 1;
    std::vector<std::function<void()>> _afterReply;
    Push::PushService::SinkId _pushSink = 0;
    bool _closed = false;
};

}  // namespace Zelbar::Backend::Protocol
