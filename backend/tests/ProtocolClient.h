#pragma once

#include <QUrl>
#include <QWebSocket>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "Store/Json.h"

namespace Zelbar::Backend::Tests {

// A blocking test client for docs/protocol.md: one request at a time gets its reply; pushed
// messages (snapshots, listener ends) are queued for NextPush.
class ProtocolClient {
public:
    ProtocolClient();

    bool Open(const QUrl& url);
    Store::Json Request(const std::string& op, const Store::Json& body = Store::Json::object());
    // Sends raw text and returns the next reply (a message with "ok").
    Store::Json SendRaw(const QString& text);
    // Sends without waiting; returns the id used.
    int Post(const std::string& op, const Store::Json& body);
    Store::Json AwaitReply(const Store::Json& id);
    std::optional<Store::Json> NextPush();
    // The member "n" of every document snapshot pushed until one shows `last` (or none comes
    // for a while).
    std::vector<int> SnapshotsUpTo(int last);
    // Signs in anonymously; the reply's result.
    Store::Json SignIn();
    bool WaitClosed();
    std::size_t PushCount() const { return _pushes.size(); }
    // Keeps the connection serviced (pongs answered) for a while.
    void Idle(int milliseconds);
    QWebSocket& Socket() { return _socket; }
    const Store::Json& Hello() const { return _hello; }

private:
    bool WaitFor(const std::function<bool()>& condition);
    std::optional<Store::Json> TakeReply(const Store::Json& id);

    QWebSocket _socket;
    std::deque<Store::Json> _replies;
    std::deque<Store::Json> _pushes;
    Store::Json _hello;
    int _nextId = 1;
};

}  // namespace Zelbar::Backend::Tests
