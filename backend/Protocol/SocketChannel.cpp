#include "Protocol/SocketChannel.h"

#include <QThread>
#include <algorithm>

namespace Zelbar::Backend::Protocol {

SocketChannel::SocketChannel(std::unique_ptr<QWebSocket> socket,
                             std::chrono::milliseconds idleLimit, quint64 maxFrameBytes)
    : _socket(std::move(socket)), _idleLimit(idleLimit), _idle(this), _keepalive(this) {
    _socket->setMaxAllowedIncomingFrameSize(maxFrameBytes);
    _socket->setMaxAllowedIncomingMessageSize(maxFrameBytes);
    // A child moves with the channel to its thread; the pointer still owns it.
    _socket->setParent(this);
    connect(_socket.get(), &QWebSocket::textMessageReceived, this, [this](const QString& text) {
        _lastActivity.start();
        emit TextReceived(text.toUtf8());
    });
    connect(_socket.get(), &QWebSocket::binaryMessageReceived, this, [this](const QByteArray&) {
        _lastActivity.start();
        emit BinaryReceived();
    });
    connect(_socket.get(), &QWebSocket::pong, this, [this] { _lastActivity.start(); });
    connect(_socket.get(), &QWebSocket::disconnected, this, [this] {
        _idle.stop();
        _keepalive.stop();
        emit Disconnected();
    });
    _idle.setSingleShot(true);
    connect(&_idle, &QTimer::timeout, this, &SocketChannel::CheckIdle);
    _keepalive.setInterval(std::max(_idleLimit / 3, std::chrono::milliseconds(1)));
    connect(&_keepalive, &QTimer::timeout, this, [this] {
        // Its device can be closed a moment before the socket reports the disconnection.
        if (_socket->isValid()) {
            _socket->ping();
        }
    });
}

SocketChannel::~SocketChannel() {
    _socket->disconnect(this);
}

void SocketChannel::StartOn(QThread* thread) {
    if (thread && thread != this->thread()) {
        moveToThread(thread);
    }
    QMetaObject::invokeMethod(this, &SocketChannel::Start, Qt::QueuedConnection);
}

void SocketChannel::Start() {
    _lastActivity.start();
    _idle.start(_idleLimit);
    _keepalive.start();
}

// Frames only note the time: restarting a timer per frame costs a search of the event loop's
// timer list, which holds two timers per connection.
void SocketChannel::CheckIdle() {
    const auto remaining = _idleLimit - std::chrono::milliseconds(_lastActivity.elapsed());
    if (remaining.count() > 0) {
        _idle.start(remaining);
    } else {
        emit IdleTimedOut();
    }
}

void SocketChannel::Send(std::string text) {
    QMetaObject::invokeMethod(this, [this, text = std::move(text)] {
        if (_socket->isValid()) {  // the peer may have gone while this was on its way
            _socket->sendTextMessage(QString::fromStdString(text));
        }
    });
}

// Listener ids are "L" and digits, so they need no escaping.
void SocketChannel::SendSnapshot(std::string listenerId, bool exists,
                                 std::shared_ptr<const std::string> document) {
    QMetaObject::invokeMethod(
        this, [this, listenerId = std::move(listenerId), exists, document = std::move(document)] {
            if (!_socket->isValid()) {
                return;
            }
            std::string text;
            text.reserve(document->size() + listenerId.size() + 64);
            text.append(R"({"op":"snapshot","listenerId":")")
                .append(listenerId)
                .append(R"(","exists":)")
                .append(exists ? "true" : "false")
                .append(R"(,"data":)")
                .append(*document)
                .append("}");
            _socket->sendTextMessage(QString::fromStdString(text));
        });
}

void SocketChannel::Retire(QThread* home) {
    QMetaObject::invokeMethod(this, [this, home] {
        _idle.stop();
        _keepalive.stop();
        if (thread() != home) {
            moveToThread(home);
        }
        deleteLater();  // after what the socket's signals posted there before
    });
}

void SocketChannel::Close(QWebSocketProtocol::CloseCode code, std::string reason) {
    QMetaObject::invokeMethod(this, [this, code, reason = std::move(reason)] {
        _socket->close(code, QString::fromStdString(reason));
    });
}

}  // namespace Zelbar::Backend::Protocol
