#include "Protocol/SocketChannel.h"

#include <QThread>
#include <QTimer>
#include <algorithm>

namespace Zelbar::Backend::Protocol {

namespace {
// What a message costs besides its text while it waits: its event, its copies' headers. It
// keeps a flood of tiny messages from queueing by the hundred thousand.
constexpr qint64 MessageOverheadBytes = 512;
// A peer that does not read gets this long to take the close frame before the socket goes.
constexpr std::chrono::milliseconds OverflowGrace{2000};
}  // namespace

SocketChannel::SocketChannel(std::unique_ptr<QWebSocket> socket, const Bounds& bounds)
    : _socket(std::move(socket)),
      _idleLimit(bounds.idleLimit),
      _maxInput(bounds.maxInputBytes),
      _maxOutput(bounds.maxOutputBytes),
      _idle(this),
      _keepalive(this) {
    _socket->setMaxAllowedIncomingFrameSize(bounds.maxFrameBytes);
    _socket->setMaxAllowedIncomingMessageSize(bounds.maxFrameBytes);
    // A child moves with the channel to its thread; the pointer still owns it.
    _socket->setParent(this);
    connect(_socket.get(), &QWebSocket::textMessageReceived, this, &SocketChannel::OnText);
    connect(_socket.get(), &QWebSocket::binaryMessageReceived, this, [this](const QByteArray&) {
        _lastActivity.start();
        _input += MessageOverheadBytes;
        emit BinaryReceived();
    });
    connect(_socket.get(), &QWebSocket::bytesWritten, this,
            [this] { _unsent = _socket->bytesToWrite(); });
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

// Runs inside Qt's reader, at a message's end: held there, the reader stops before the next
// frame and never waits on half of one.
void SocketChannel::OnText(const QString& text) {
    _lastActivity.start();
    auto utf8 = text.toUtf8();
    _input += utf8.size() + MessageOverheadBytes;
    emit TextReceived(utf8);
    if (!_held && _readGate && _input.load() > _maxInput) {
        _held = true;
        _readGate(true);
    }
}

void SocketChannel::Worked(qint64 utf8Bytes) {
    const auto charge = utf8Bytes + MessageOverheadBytes;
    const auto before = _input.fetch_sub(charge);
    const auto resumeAt = _maxInput / 2;
    if (before > resumeAt && before - charge <= resumeAt) {
        QMetaObject::invokeMethod(this, &SocketChannel::ResumeIfWorkedOff, Qt::QueuedConnection);
    }
}

void SocketChannel::ResumeIfWorkedOff() {
    if (_held && _input.load() <= _maxInput / 2) {
        _held = false;
        _readGate(false);
    }
}

bool SocketChannel::ChargeOutput(qint64 bytes) {
    if (_overflowed.load()) {
        return false;
    }
    const auto queued = _queuedOutput.fetch_add(bytes) + bytes;
    const auto pending = queued + _unsent.load();
    // One message larger than the bound still goes out when nothing waits before it: what
    // the bound is for is output piling up.
    if (pending <= _maxOutput || pending == bytes) {
        return true;
    }
    _queuedOutput -= bytes;
    if (!_overflowed.exchange(true)) {
        QMetaObject::invokeMethod(this, &SocketChannel::CloseForOverflow);
    }
    return false;
}

void SocketChannel::WriteText(const QString& text, qint64 charged) {
    if (_socket->isValid() && !_overflowed.load()) {  // the peer may have gone meanwhile
        _socket->sendTextMessage(text);
        _unsent = _socket->bytesToWrite();
    }
    _queuedOutput -= charged;
}

// What is unsent stays in the socket's buffer behind the close frame; a peer that never reads
// it is cut off after a grace, which frees it.
void SocketChannel::CloseForOverflow() {
    _overflowed = true;
    _socket->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("output-overflow"));
    QTimer::singleShot(OverflowGrace, _socket.get(), &QWebSocket::abort);
}

void SocketChannel::Send(std::string text) {
    const auto size = static_cast<qint64>(text.size());
    if (!ChargeOutput(size)) {
        return;
    }
    QMetaObject::invokeMethod(this, [this, text = std::move(text), size] {
        WriteText(QString::fromStdString(text), size);
    });
}

// Listener ids are "L" and digits, so they need no escaping.
void SocketChannel::SendSnapshot(std::string listenerId, bool exists,
                                 std::shared_ptr<const std::string> document) {
    const auto size = static_cast<qint64>(document->size() + listenerId.size()) + 64;
    if (!ChargeOutput(size)) {
        return;
    }
    QMetaObject::invokeMethod(this, [this, listenerId = std::move(listenerId), exists,
                                     document = std::move(document), size] {
        if (!_socket->isValid()) {
            _queuedOutput -= size;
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
        WriteText(QString::fromStdString(text), size);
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
