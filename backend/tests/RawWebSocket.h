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
    // Bytes sent in the same write as the upgrade request: frames a client sends at once.
    bool Open(const QUrl& url, const QByteArray& pipelined = {});
    void SendText(const Store::Json& message);
    // A text frame as a client would send it, or (masked false) as a faulty one would.
    static QByteArray TextFrame(const Store::Json& message, bool masked = true);
    // A final frame of any kind.
    static QByteArray Frame(unsigned char opcode, const QByteArray& payload, bool masked = true);
    void SendBytes(const QByteArray& bytes);
    // The code of the server's close frame; 0 before one came.
    int CloseCode() const { return _closeCode; }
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
    int _closeCode = 0;
};

}  // namespace Zelbar::Backend::Tests
