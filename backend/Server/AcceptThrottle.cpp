#include "Server/AcceptThrottle.h"

#include <QDebug>
#include <algorithm>

namespace Zelbar::Backend::Server {

namespace {
constexpr std::chrono::milliseconds FirstPause{50};
constexpr std::chrono::milliseconds LongestPause{1000};
}  // namespace

AcceptThrottle::AcceptThrottle(QTcpServer& server) : QObject(&server), _server(server) {
    _retry.setSingleShot(true);
    connect(&_retry, &QTimer::timeout, this, [this] { _server.resumeAccepting(); });
    connect(&_server, &QTcpServer::acceptError, this, &AcceptThrottle::OnAcceptError);
    connect(&_server, &QTcpServer::pendingConnectionAvailable, this, &AcceptThrottle::OnAccepted);
}

void AcceptThrottle::OnAcceptError(QAbstractSocket::SocketError error) {
    _server.pauseAccepting();
    if (!_throttled) {
        _throttled = true;
        _pause = FirstPause;
        qWarning().noquote() << "cannot accept connections (" << _server.errorString() << ", error"
                             << error << "); pausing and retrying";
    } else {
        _pause = std::min(_pause * 2, LongestPause);
    }
    _retry.start(_pause);
}

void AcceptThrottle::OnAccepted() {
    if (_throttled) {
        _throttled = false;
        qInfo().noquote() << "accepting connections again";
    }
}

}  // namespace Zelbar::Backend::Server
