/*
 * Carries one client's traffic between its socket channel and the request dispatcher. A text
 * message is checked for size and rate, parsed, dispatched and answered, and the answer leaves
 * from the store's durability callback, which keeps replies in request order. Document changes
 * come in from the feed instead and pass the listener's start gate and a read check before they
 * are pushed. Once the closed flag is set nothing more is pushed, and the durability callbacks
 * hold a QPointer, so they do nothing after the connection is gone.
 */
#include "Protocol/ClientConnection.h"

#include <QDebug>
#include <QPointer>
#include <algorithm>

#include "Protocol/RequestDispatcher.h"
#include "Protocol/RequestError.h"
#include "Protocol/RequestParser.h"

namespace Zelbar::Backend::Protocol {

namespace {
// What a request costs the rate limit beyond its one token: a query of 1 000 documents or a
// 6.4 MB reply is a hundred requests' worth, so a flood of them is refused as soon as a
// flood of small requests would be. A player reading its 30 kB match after every move pays
// half a request more.
constexpr double DocumentsPerToken = 10;
constexpr double ReplyBytesPerToken = 64 * 1024;
}  // namespace

ClientConnection::ClientConnection(SocketChannel* channel, BackendServices& services,
                                   RequestDispatcher& dispatcher, QObject* parent)
    : QObject(parent),
      _channel(channel),
      _services(services),
      _dispatcher(dispatcher),
      _rate(services.limits.requestsPerSecond, services.limits.requestBurst) {
    connect(_channel, &SocketChannel::TextReceived, this, &ClientConnection::OnText);
    connect(_channel, &SocketChannel::BinaryReceived, this, [this] {
        ReplyError(nullptr, "bad-request", "binary frames are not accepted");
        // A refused frame counts as handled too, so that the channel reads on.
        _channel->Worked(0);
    });
    connect(_channel, &SocketChannel::IdleTimedOut, this, [this] { Shut("idle"); });
    connect(_channel, &SocketChannel::Disconnected, this, &ClientConnection::OnDisconnected);
    Push({{"op", "hello"}, {"protocol", 1}, {"server", "zelbar-backend"}});
}

ClientConnection::~ClientConnection() {
    // The sink's callback holds a bare pointer to this connection, so it has to go before the
    // object does.
    _services.push.Unregister(_pushSink);
    _channel->disconnect(this);
    // Set before the listeners end, so that ending them only unsubscribes and their notices are
    // dropped. The channel is handed back last, to be deleted on its own thread.
    _closed = true;
    EndListeners("closed");
    _channel->Retire(thread());
}

void ClientConnection::SignIn(const std::string& userId) {
    _userId = userId;
    _pushSink =
        _services.push.Register(userId, [this](const std::string& text) { PushText(text); });
}

void ClientConnection::Push(const Store::Json& message) {
    PushText(message.dump());
}

void ClientConnection::PushText(const std::string& text) {
    if (!_closed) {
        _channel->Send(text);
    }
}

// Replies wait for the store's commit, so nothing is acknowledged before it is durable; error
// replies wait too, so replies keep their requests' order.
void ClientConnection::Reply(const Store::Json& id, const Store::Json& result) {
    // The actions collected during the request move into this callback, which ties them to this
    // reply even if later requests are handled before the commit.
    _services.store.WhenDurable(
        [self = QPointer(this), id, result, actions = std::move(_afterReply)](bool committed) {
            if (!self) {
                return;
            }
            if (committed) {
                auto text = Store::Json{{"id", id}, {"ok", true}, {"result", result}}.dump();
                // The size is known only now, so the cost falls on the requests that follow: a
                // reply of 128 KiB takes two tokens.
                self->_rate.Charge(static_cast<double>(text.size()) / ReplyBytesPerToken);
                self->PushText(text);
            } else {
                // The handler succeeded but its write did not last, so the client gets an error
                // under the same id in place of the result.
                self->Push(Failure(id, "internal", "the write could not be committed", {}));
            }
            // Runs after either kind of reply; the flag tells the action which one was sent.
            for (const auto& action : actions) {
                action(committed);
            }
        });
    // A moved-from vector has no guaranteed content, so it is emptied before the next request adds
    // to it.
    _afterReply.clear();
}

Store::Json ClientConnection::Failure(const Store::Json& id, const std::string& code,
                                      const std::string& message, const std::string& functionCode) {
    Store::Json error{{"code", code}, {"message", message}};
    if (!functionCode.empty()) {
        error["functionCode"] = functionCode;
    }
    return {{"id", id}, {"ok", false}, {"error", error}};
}

void ClientConnection::ReplyError(const Store::Json& id, const std::string& code,
                                  const std::string& message, const std::string& functionCode) {
    _afterReply.clear();
    // The commit's outcome is ignored: the request has failed either way, and the wait only keeps
    // the order.
    _services.store.WhenDurable(
        [self = QPointer(this), reply = Failure(id, code, message, functionCode)](bool) {
            if (self) {
                self->Push(reply);
            }
        });
}

void ClientConnection::OnText(const QByteArray& text) {
    Handle(text);
    _channel->Worked(text.size());
}

void ClientConnection::Handle(const QByteArray& text) {
    const auto utf8 = text.toStdString();
    // Checked before any parsing, so the refusal carries a null id.
    if (static_cast<std::int64_t>(utf8.size()) > _services.limits.maxMessageBytes) {
        ReplyError(nullptr, "message-too-large", "the message exceeds the size limit");
        return;
    }
    if (!_rate.TryTake()) {
        // The id is still read from the message, so that the client can tell which request was
        // refused; the request itself is not dispatched.
        ReplyError(
            RequestParser::IdOf(utf8, _services.limits.maxDepth, _services.limits.maxMembers),
            "rate-limited", "too many requests; slow down");
        return;
    }
    // Stays null until parsing succeeds, so a message that cannot be parsed is answered without an
    // id.
    Store::Json id = nullptr;
    _afterReply.clear();
    try {
        const auto request =
            RequestParser::Parse(utf8, _services.limits.maxDepth, _services.limits.maxMembers);
        id = request.id;
        Reply(id, _dispatcher.Dispatch(*this, request));
    } catch (const RequestError& e) {
        ReplyError(id, e.Code(), e.what(), e.FunctionCode());
    } catch (const Store::StoreError& e) {
        ReplyError(id, e.Code(), e.what());
    } catch (const Store::Json::exception& e) {
        ReplyError(id, "bad-request", std::string("wrong type: ") + e.what());
    } catch (const std::exception& e) {
        // An unexpected failure's detail goes to the log only; the client gets a general message.
        qWarning().noquote() << "request failed:" << e.what();
        ReplyError(id, "internal", "the server could not complete the request");
    }
}

void ClientConnection::ChargeDocumentsRead(std::size_t documents) {
    _rate.Charge(static_cast<double>(documents) / DocumentsPerToken);
}

// Replies are sent from the store's durability callbacks, in order; this one comes after them.
void ClientConnection::WhenRepliesSent(std::function<void()> action) {
    _services.store.WhenDurable([self = QPointer(this), action = std::move(action)](bool) {
        if (self) {
            action();
        }
    });
}

std::string ClientConnection::AddListener(const Store::DocumentKey& key,
                                          std::function<bool(const Store::DocumentChange&)> shows) {
    auto listenerId = "L" + std::to_string(_nextListener++);
    // The callback keeps the listener's id and looks it up on each change, so a change for a
    // listener already removed finds nothing and is dropped.
    const auto subscription =
        _services.feed.Subscribe(key, [this, listenerId](const Store::DocumentChange& change) {
            OnListenedChange(listenerId, change);
        });
    _listeners.emplace(listenerId, Listener{subscription, ListenerStart(std::move(shows))});
    return listenerId;
}

void ClientConnection::StartListener(const std::string& listenerId,
                                     const Store::DocumentChange& first) {
    const auto found = _listeners.find(listenerId);
    if (found == _listeners.end()) {
        return;
    }
    // The held changes are copied out before anything is pushed, because a push that is denied
    // erases the listener and its gate with it.
    const auto held = found->second.start.Open();
    PushSnapshot(listenerId, first);
    for (const auto& change : held) {
        // A snapshot the reader may no longer see ends the listener.
        if (!_listeners.contains(listenerId)) {
            return;
        }
        PushSnapshot(listenerId, change);
    }
}

void ClientConnection::OnListenedChange(const std::string& listenerId,
                                        const Store::DocumentChange& change) {
    const auto found = _listeners.find(listenerId);
    if (found != _listeners.end() && found->second.start.Admit(change)) {
        PushSnapshot(listenerId, change);
    }
}

void ClientConnection::PushSnapshot(const std::string& listenerId,
                                    const Store::DocumentChange& change) {
    // The right to read is checked again for each snapshot, since a change to the document can
    // take it away. The listener is then removed and the client told why, without the new content.
    if (!_services.policy.AllowsRead(_userId, change.key, change.data)) {
        RemoveListener(listenerId);
        Push(
            {{"op", "listenerEnded"}, {"listenerId", listenerId}, {"reason", "permission-denied"}});
        return;
    }
    // The document's text is the one the store wrote, shared by every listener of the change.
    auto document = change.dataText;
    // The text is built here only when the change brings none of its own.
    if (!document) {
        document = std::make_shared<const std::string>(Store::DocumentChange::TextOf(change.data));
    }
    if (!_closed) {
        _channel->SendSnapshot(listenerId, change.data.has_value(), std::move(document));
    }
}

bool ClientConnection::RemoveListener(const std::string& listenerId) {
    const auto found = _listeners.find(listenerId);
    if (found == _listeners.end()) {
        return false;
    }
    // The subscription's id lives in the map entry, so the feed is told before the entry is
    // erased.
    _services.feed.Unsubscribe(found->second.subscription);
    _listeners.erase(found);
    return true;
}

void ClientConnection::EndListeners(const std::string& reason) {
    for (const auto& [listenerId, listener] : _listeners) {
        _services.feed.Unsubscribe(listener.subscription);
        Push({{"op", "listenerEnded"}, {"listenerId", listenerId}, {"reason", reason}});
    }
    _listeners.clear();
}

void ClientConnection::Shut(const std::string& reason) {
    // The listeners are told first, while messages still go out; with the flag set earlier their
    // notices would be lost.
    EndListeners(reason);
    _closed = true;
    _channel->Close(reason == "shutdown" ? QWebSocketProtocol::CloseCodeGoingAway
                                         : QWebSocketProtocol::CloseCodeNormal,
                    reason);
}

void ClientConnection::OnDisconnected() {
    _services.push.Unregister(_pushSink);
    // The socket is gone, so the flag is set first and the notices are dropped. The signal comes
    // last, when nothing is subscribed any more.
    _closed = true;
    EndListeners("closed");
    emit Closed(this);
}

}  // namespace Zelbar::Backend::Protocol
