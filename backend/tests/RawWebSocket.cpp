/*
 * Speaks just enough WebSocket over blocking socket calls to send hand-made frames and read what
 * the server sends back. Open performs the upgrade and leaves any bytes after the response header
 * in _buffer; the reading methods append to that buffer and have TakeFrames cut whole frames off
 * its front. Text payloads go to the caller's vector, while a close frame sets the state that
 * ReadUntilClosed and CloseCode report.
 */
#include "RawWebSocket.h"

#include <QElapsedTimer>

namespace Zelbar::Backend::Tests {

namespace {
constexpr int PatienceMs = 10000;
constexpr unsigned char OpText = 0x1;
constexpr unsigned char OpClose = 0x8;
}  // namespace

bool RawWebSocket::Wait() {
    return _socket.waitForReadyRead(PatienceMs) || _socket.bytesAvailable() > 0;
}

bool RawWebSocket::Open(const QUrl& url, const QByteArray& pipelined) {
    _socket.connectToHost(url.host(), static_cast<quint16>(url.port()));
    if (!_socket.waitForConnected(PatienceMs)) {
        return false;
    }
    _socket.write("GET / HTTP/1.1\r\nHost: " + url.host().toUtf8() +
                  "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                  "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                  "Sec-WebSocket-Version: 13\r\n\r\n" +
                  pipelined);
    while (!_buffer.contains("\r\n\r\n")) {
        if (!Wait()) {
            return false;
        }
        _buffer += _socket.readAll();
    }
    const auto end = _buffer.indexOf("\r\n\r\n") + 4;
    const bool upgraded = _buffer.startsWith("HTTP/1.1 101");
    // Only the header goes; the server's first frames may have come in the same read.
    _buffer.remove(0, end);
    return upgraded;
}

QByteArray RawWebSocket::TextFrame(const Store::Json& message, bool masked) {
    return Frame(OpText, QByteArray::fromStdString(message.dump()), masked);
}

QByteArray RawWebSocket::Frame(unsigned char opcode, const QByteArray& payload, bool masked) {
    const char maskBit = masked ? static_cast<char>(0x80) : 0;
    QByteArray frame;
    frame.append(static_cast<char>(0x80 | opcode));
    // Lengths up to 125 fit in the second byte; 126 there announces two length bytes and 127
    // eight, high byte first. A payload of 300 bytes gives 126, 0x01, 0x2c, with the mask bit
    // added to the 126.
    if (payload.size() < 126) {
        frame.append(static_cast<char>(maskBit | payload.size()));
    } else if (payload.size() <= 0xffff) {
        frame.append(static_cast<char>(maskBit | 126));
        frame.append(static_cast<char>(payload.size() >> 8));
        frame.append(static_cast<char>(payload.size() & 0xff));
    } else {
        frame.append(static_cast<char>(maskBit | 127));
        for (int shift = 56; shift >= 0; shift -= 8) {
            frame.append(static_cast<char>((static_cast<quint64>(payload.size()) >> shift) & 0xff));
        }
    }
    if (!masked) {
        return frame + payload;
    }
    const char mask[4] = {0x12, 0x34, 0x56, 0x78};
    frame.append(mask, 4);
    // Payload byte i is XORed with mask byte i % 4, so byte 5 uses 0x34; the receiver undoes it
    // with the same four bytes.
    for (qsizetype i = 0; i < payload.size(); ++i) {
        frame.append(static_cast<char>(payload[i] ^ mask[i % 4]));
    }
    return frame;
}

void RawWebSocket::SendText(const Store::Json& message) {
    SendBytes(TextFrame(message));
}

void RawWebSocket::SendBytes(const QByteArray& bytes) {
    _socket.write(bytes);
    _socket.flush();
    _socket.waitForBytesWritten(PatienceMs);
}

bool RawWebSocket::TakeFrames(std::vector<Store::Json>& messages) {
    while (_buffer.size() >= 2) {
        const auto opcode = static_cast<unsigned char>(_buffer[0]) & 0x0f;
        qsizetype length = static_cast<unsigned char>(_buffer[1]) & 0x7f;
        qsizetype header = 2;
        if (length == 126) {
            if (_buffer.size() < 4) {
                return _closeFrame;
            }
            length = (static_cast<unsigned char>(_buffer[2]) << 8) |
                     static_cast<unsigned char>(_buffer[3]);
            header = 4;
        }
        // An incomplete frame stays in the buffer untouched and is parsed from its start on the
        // next call.
        if (_buffer.size() < header + length) {
            return _closeFrame;
        }
        const auto payload = _buffer.mid(header, length);
        _buffer.remove(0, header + length);
        if (opcode == OpText) {
            messages.push_back(Store::Json::parse(payload.toStdString()));
        } else if (opcode == OpClose) {
            _closeFrame = true;
            // A close frame may carry no code, and _closeCode then stays as it was. Code 1000
            // arrives as 0x03 0xe8.
            if (payload.size() >= 2) {
                _closeCode = (static_cast<unsigned char>(payload[0]) << 8) |
                             static_cast<unsigned char>(payload[1]);
            }
        }
    }
    return _closeFrame;
}

bool RawWebSocket::ReadUntilClosed(std::vector<Store::Json>& messages) {
    QElapsedTimer waited;
    waited.start();
    // Parsing comes before waiting, so frames left over from Open are seen at once, and the last
    // bytes read before a disconnect are parsed before the check below breaks off.
    while (!TakeFrames(messages) && waited.elapsed() < PatienceMs) {
        if (_socket.state() != QAbstractSocket::ConnectedState && _socket.bytesAvailable() == 0) {
            break;
        }
        _socket.waitForReadyRead(100);
        _buffer += _socket.readAll();
    }
    return _closeFrame;
}

Store::Json RawWebSocket::AwaitReply(std::vector<Store::Json>& messages) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < PatienceMs) {
        TakeFrames(messages);
        // Messages that are not replies stay in the vector for the caller; a reply already there
        // from an earlier read is returned first.
        for (auto it = messages.begin(); it != messages.end(); ++it) {
            if (it->contains("ok")) {
                auto reply = *it;
                messages.erase(it);
                return reply;
            }
        }
        _socket.waitForReadyRead(100);
        _buffer += _socket.readAll();
    }
    return {{"ok", false}};
}

}  // namespace Zelbar::Backend::Tests
