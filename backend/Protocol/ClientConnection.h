#pragma once

#include <QByteArray>
#include <QObject>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Protocol/BackendServices.h"
#include "Protocol/ListenerStart.h"
#include "Protocol/RateLimiter.h"
#include "Protocol/SocketChannel.h"
#include "Store/Json.h"

namespace Zelbar::Backend::Protocol {

class RequestDispatcher;

// One client's requests: one reply per request, in order, and the listeners' snapshots. Holds
// the signed-in user and the connection's listeners; runs on the store's thread and reaches its
// socket through a channel that may poll it on another.
class ClientConnection : public QObject {
    Q_OBJECT

public:
    // Takes the channel over (deleted later on its own thread); start it after this is made.
    ClientConnection(SocketChannel* channel, BackendServices& services,
                     RequestDispatcher& dispatcher, QObject* parent = nullptr);
    ~ClientConnection() override;

    const std::string& UserId() const { return _userId; }
    // The peer's address as the per-address bounds count it.
    const std::string& PeerAddress() const { return _peerAddress; }
    void SetPeerAddress(std::string address) { _peerAddress = std::move(address); }
    // What the current request cost beyond being let in, charged to the rate limit.
    void ChargeDocumentsRead(std::size_t documents);
    void SignIn(const std::string& userId);
    void Push(const Store::Json& message);
    void PushText(const std::string& text);

    // A listener whose changes wait until StartListener has sent its first state; those that
    // state shows (`shows`, when set) are dropped.
    std::string AddListener(const Store::DocumentKey& key,
                            std::function<bool(const Store::DocumentChange&)> shows);
    void StartListener(const std::string& listenerId, const Store::DocumentChange& first);
    bool RemoveListener(const std::string& listenerId);
    std::size_t ListenerCount() const { return _listeners.size(); }
    void PushSnapshot(const std::string& listenerId, const Store::DocumentChange& change);
    // Runs right after the current request's reply is sent, told whether the reply was a
    // success (dropped if the request fails before its reply).
    void AfterReply(std::function<void(bool replied)> action) {
        _afterReply.push_back(std::move(action));
    }
    // Runs once the replies to every request so far have been handed to the socket.
    void WhenRepliesSent(std::function<void()> action);
    // Tells each listener why it ends and closes the socket.
    void Shut(const std::string& reason);

signals:
    void Closed(ClientConnection* connection);

private:
    // Handles the message, then lets the channel read on.
    void OnText(const QByteArray& text);
    void Handle(const QByteArray& text);
    void OnDisconnected();
    void Reply(const Store::Json& id, const Store::Json& result);
    static Store::Json Failure(const Store::Json& id, const std::string& code,
                               const std::string& message, const std::string& functionCode);
    void ReplyError(const Store::Json& id, const std::string& code, const std::string& message,
                    const std::string& functionCode = {});
    void EndListeners(const std::string& reason);
    void OnListenedChange(const std::string& listenerId, const Store::DocumentChange& change);

    struct Listener {
        Store::ChangeFeed::SubscriptionId subscription = 0;
        ListenerStart start;
    };

    SocketChannel* _channel;
    BackendServices& _services;
    RequestDispatcher& _dispatcher;
    RateLimiter _rate;
    std::string _userId;
    std::string _peerAddress;
    std::map<std::string, Listener> _listeners;
    std::uint64_t _nextListener = 1;
    std::vector<std::function<void(bool)>> _afterReply;
    Push::PushService::SinkId _pushSink = 0;
    bool _closed = false;
};

}  // namespace Zelbar::Backend::Protocol
