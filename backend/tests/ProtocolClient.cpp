/*
 * Lets blocking test code use an asynchronous QWebSocket by pumping a nested event loop until a
 * condition holds. The handler set in the constructor sorts each incoming message into the reply
 * queue, the hello or the push queue, and the waiting methods watch or empty those. Open comes
 * first, since requests are sent on the socket it connects.
 */
#include "ProtocolClient.h"

#include <QEventLoop>
#include <QTimer>

namespace Zelbar::Backend::Tests {

namespace {
constexpr int PatienceMs = 10000;
}

ProtocolClient::ProtocolClient() {
    _socket.setMaxAllowedIncomingMessageSize(64 << 20);
    QObject::connect(&_socket, &QWebSocket::textMessageReceived, [this](const QString& text) {
        auto message = Store::Json::parse(text.toStdString());
        if (message.contains("ok")) {
            _replies.push_back(std::move(message));
        } else if (message.value("op", "") == "hello") {
            _hello = std::move(message);
        } else {
            _pushes.push_back(std::move(message));
        }
    });
}

bool ProtocolClient::WaitFor(const std::function<bool()>& condition) {
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    timeout.start(PatienceMs);
    while (!condition() && timeout.isActive()) {
        loop.processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    // The condition is evaluated again here, so one that takes from a queue must be harmless to
    // repeat once it has held.
    return condition();
}

bool ProtocolClient::Open(const QUrl& url) {
    _socket.open(url);
    return WaitFor([this] { return !_hello.is_null(); });
}

std::optional<Store::Json> ProtocolClient::TakeReply(const Store::Json& id) {
    // Replies to other ids stay queued, so requests sent with Post can be awaited in any order.
    for (auto it = _replies.begin(); it != _replies.end(); ++it) {
        if ((*it)["id"] == id) {
            auto reply = std::move(*it);
            _replies.erase(it);
            return reply;
        }
    }
    return std::nullopt;
}

Store::Json ProtocolClient::AwaitReply(const Store::Json& id) {
    std::optional<Store::Json> reply;
    WaitFor([&] {
        // Once taken, the reply is gone from the queue; without this guard the repeat call in
        // WaitFor would overwrite it with nothing.
        if (!reply) {
            reply = TakeReply(id);
        }
        return reply.has_value();
    });
    return reply ? *reply : Store::Json{{"ok", false}, {"error", {{"code", "no-reply"}}}};
}

int ProtocolClient::Post(const std::string& op, const Store::Json& body) {
    const int id = _nextId++;
    _socket.sendTextMessage(
        QString::fromStdString(Store::Json{{"id", id}, {"op", op}, {"body", body}}.dump()));
    return id;
}

Store::Json ProtocolClient::Request(const std::string& op, const Store::Json& body) {
    return AwaitReply(Post(op, body));
}

Store::Json ProtocolClient::SendRaw(const QString& text) {
    _socket.sendTextMessage(text);
    std::optional<Store::Json> reply;
    WaitFor([&] {
        // Takes the oldest queued reply whatever its id, so one left over from an earlier Post
        // would be returned in place of the answer to this text.
        if (!reply && !_replies.empty()) {
            reply = std::move(_replies.front());
            _replies.pop_front();
        }
        return reply.has_value();
    });
    return reply ? *reply : Store::Json{{"ok", false}, {"error", {{"code", "no-reply"}}}};
}

std::optional<Store::Json> ProtocolClient::NextPush() {
    if (!WaitFor([this] { return !_pushes.empty(); })) {
        return std::nullopt;
    }
    auto push = std::move(_pushes.front());
    _pushes.pop_front();
    return push;
}

std::vector<int> ProtocolClient::SnapshotsUpTo(int last) {
    std::vector<int> seen;
    // The patience starts anew for each push, and pushes other than document snapshots are
    // dropped. With last 3, snapshots of n 1, 2 and 3 give {1, 2, 3}; one without n counts as -1.
    while (seen.empty() || seen.back() != last) {
        const auto push = NextPush();
        if (!push) {
            break;
        }
        if ((*push)["op"] == "snapshot" && (*push)["data"].is_object()) {
            seen.push_back((*push)["data"].value("n", -1));
        }
    }
    return seen;
}

Store::Json ProtocolClient::SignIn() {
    const auto reply = Request("signInAnonymously");
    return reply.value("ok", false) ? reply["result"] : reply;
}

void ProtocolClient::Idle(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

bool ProtocolClient::WaitClosed() {
    return WaitFor([this] { return _socket.state() == QAbstractSocket::UnconnectedState; });
}

}  // namespace Zelbar::Backend::Tests
