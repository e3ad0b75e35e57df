#include "FloodPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <array>
#include <cerrno>

#include "RawWebSocket.h"

namespace Zelbar::Backend::Tests {

namespace {
constexpr unsigned char OpText = 0x1;
constexpr unsigned char OpClose = 0x8;
}  // namespace

FloodPeer::FloodPeer(const QUrl& server) {
    _fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    ::inet_pton(AF_INET, Address, &local.sin_addr);
    sockaddr_in remote{};
    remote.sin_family = AF_INET;
    remote.sin_port = htons(static_cast<uint16_t>(server.port()));
    ::inet_pton(AF_INET, "127.0.0.1", &remote.sin_addr);
    if (::bind(_fd, reinterpret_cast<sockaddr*>(&local), sizeof(local)) != 0 ||
        ::connect(_fd, reinterpret_cast<sockaddr*>(&remote), sizeof(remote)) != 0) {
        ::close(_fd);
        _fd = -1;
    }
}

FloodPeer::~FloodPeer() {
    if (_fd >= 0) {
        ::close(_fd);
    }
}

bool FloodPeer::Upgrade() {
    const QByteArray request =
        "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
    if (Offer(request, 2000) != request.size()) {
        return false;
    }
    while (!_buffer.contains("\r\n\r\n")) {
        if (!ReadSome(5000)) {
            return false;
        }
    }
    const bool upgraded = _buffer.startsWith("HTTP/1.1 101");
    _buffer.remove(0, _buffer.indexOf("\r\n\r\n") + 4);
    return upgraded;
}

qint64 FloodPeer::Offer(const QByteArray& bytes, int milliseconds) {
    QElapsedTimer waited;
    waited.start();
    qint64 sent = 0;
    while (sent < bytes.size() && waited.elapsed() < milliseconds) {
        pollfd ready{_fd, POLLOUT, 0};
        if (::poll(&ready, 1, 20) <= 0) {
            continue;
        }
        const auto wrote =
            ::send(_fd, bytes.constData() + sent, static_cast<std::size_t>(bytes.size() - sent),
                   MSG_DONTWAIT | MSG_NOSIGNAL);
        if (wrote < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            _closed = true;
            return -1;
        }
        if ((ready.revents & (POLLHUP | POLLERR)) != 0) {
            _closed = true;
            return -1;
        }
        sent += std::max<qint64>(wrote, 0);
    }
    return sent;
}

bool FloodPeer::ReadSome(int milliseconds) {
    pollfd ready{_fd, POLLIN, 0};
    if (_closed || ::poll(&ready, 1, milliseconds) <= 0) {
        return false;
    }
    std::array<char, 64 << 10> chunk{};
    const auto got = ::recv(_fd, chunk.data(), chunk.size(), MSG_DONTWAIT);
    if (got <= 0) {
        _closed = got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
        return false;
    }
    _buffer.append(chunk.data(), got);
    return true;
}

bool FloodPeer::Drain() {
    do {
        unsigned char opcode = 0;
        QByteArray payload;
        while (TakeFrame(opcode, payload)) {
        }
    } while (ReadSome(0));
    return !_closed;
}

bool FloodPeer::TakeFrame(unsigned char& opcode, QByteArray& payload) {
    if (_buffer.size() < 2) {
        return false;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(_buffer.constData());
    quint64 length = bytes[1] & 0x7f;
    qsizetype header = 2;
    if (length >= 126) {
        header = length == 126 ? 4 : 10;
        if (_buffer.size() < header) {
            return false;
        }
        length = 0;
        for (qsizetype i = 2; i < header; ++i) {
            length = (length << 8) | bytes[i];
        }
    }
    if (static_cast<quint64>(_buffer.size() - header) < length) {
        return false;
    }
    opcode = bytes[0] & 0x0f;
    payload = _buffer.mid(header, static_cast<qsizetype>(length));
    _buffer.remove(0, header + static_cast<qsizetype>(length));
    if (opcode == OpClose && payload.size() >= 2) {
        _closeCode =
            (static_cast<unsigned char>(payload[0]) << 8) | static_cast<unsigned char>(payload[1]);
    }
    return true;
}

Store::Json FloodPeer::ReadText() {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 5000) {
        unsigned char opcode = 0;
        QByteArray payload;
        while (TakeFrame(opcode, payload)) {
            if (opcode == OpText) {
                return Store::Json::parse(payload.toStdString());
            }
        }
        if (!ReadSome(100) && _closed) {
            break;
        }
    }
    return nullptr;
}

QByteArray FloodPeer::ReadUntilClosed(int milliseconds) {
    QElapsedTimer waited;
    waited.start();
    while (!_closed && waited.elapsed() < milliseconds) {
        ReadSome(50);
    }
    return _buffer;
}

QByteArray FloodPeer::Frame(unsigned char opcode, const QByteArray& payload) {
    return RawWebSocket::Frame(opcode, payload);
}

QByteArray FloodPeer::Text(const Store::Json& message) {
    return RawWebSocket::TextFrame(message);
}

}  // namespace Zelbar::Backend::Tests
