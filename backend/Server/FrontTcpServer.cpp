#include "Server/FrontTcpServer.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QPointer>
#include <array>
#include <memory>

namespace Zelbar::Backend::Server {

FrontTcpServer::FrontTcpServer(const Limits& limits, ConnectionQuota& quota, QObject* parent)
    : QTcpServer(parent),
      _bounds{
          limits.MaxFrameBytes(), static_cast<std::size_t>(limits.maxHttpHeaderBytes),
          std::chrono::milliseconds(static_cast<qint64>(limits.httpHeaderTimeoutSeconds * 1000))},
      // Qt's reader takes a frame's payload only once all of it is buffered.
      _readAheadBytes(static_cast<qint64>(limits.MaxFrameBytes()) + MaxFrameHeaderBytes),
      _quota(quota) {}

void FrontTcpServer::incomingConnection(qintptr descriptor) {
    const int fd = static_cast<int>(descriptor);
    sockaddr_storage peer{};
    socklen_t peerSize = sizeof(peer);
    QHostAddress address;
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerSize) == 0) {
        address.setAddress(reinterpret_cast<const sockaddr*>(&peer));
    }
    if (!_quota.TryTake(address)) {
        TurnAway(fd);
        return;
    }
    auto inner = std::make_unique<QTcpSocket>();
    if (!inner->setSocketDescriptor(descriptor)) {
        _quota.Release(address);
        ::close(fd);
        return;
    }
    // While a connection's reading is held, what is not buffered waits in the kernel.
    inner->setReadBufferSize(_readAheadBytes);
    auto* socket = new MaskCheckingSocket(std::move(inner), _bounds, this);
    // The socket may go on another thread; the place is given back on this one.
    socket->WhenGone([server = QPointer(this), address] {
        QMetaObject::invokeMethod(server, [server, address] {
            if (server) {
                server->_quota.Release(address);
            }
        });
    });
    addPendingConnection(socket);
}

// Without a socket object: refusing must cost next to nothing. What the peer sent is read
// first, so that closing does not reset the connection before the answer is read.
void FrontTcpServer::TurnAway(int descriptor) {
    static constexpr char Answer[] =
        "HTTP/1.1 503 Service Unavailable\r\nConnection: close\r\nContent-Length: 20\r\n\r\n"
        "too-many-connections";
    std::array<char, 4096> drained{};
    while (::recv(descriptor, drained.data(), drained.size(), MSG_DONTWAIT) > 0) {
    }
    ::send(descriptor, Answer, sizeof(Answer) - 1, MSG_DONTWAIT | MSG_NOSIGNAL);
    ::close(descriptor);
}

}  // namespace Zelbar::Backend::Server
