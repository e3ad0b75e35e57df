#pragma once

#include <QTcpSocket>
#include <QUrl>
#include <vector>

#include "Store/Json.h"

namespace Zelbar::Backend::Tests {

// A WebSocket client written by hand on a TCP socket, for what QWebSocket does by itself:
// this one never answers the server's pings, so it looks like a client that went silent.
class RawWebSocket {
public:
    bool Open(const QUrl& url);
    void SendText(const Store::Json& message);
    // Text messages in arrival order, until the server closes (false if it never does).
    bool ReadUntilClosed(std::vector<Store::Json>& messages);
    // The first text message with "ok" (a reply).
    Store::Json AwaitReply(std::vector<Store::Json>& messages);

private:
    bool Wait();
    // Takes complete frames off the buffer; true once a close frame came.
    bool TakeFrames(std::vector<Store::Json>& messages);

    QTcpSocket _socket;
    QByteArray _buffer;
    bool _closeFrame = false;
};

}  // namespace Zelbar::Backend::Tests
