#include "Server/MaskCheckingSocket.h"

#include <QTimer>
#include <algorithm>
#include <array>

namespace Zelbar::Backend::Server {

namespace {
// Refused peers get this long to take the answer before the socket goes.
constexpr std::chrono::milliseconds RefusalGrace{1000};
// A held pong is written once the socket has no more than this left to send.
constexpr qint64 PongRoomBytes = 64 << 10;
}  // namespace

MaskCheckingSocket::MaskCheckingSocket(std::unique_ptr<QTcpSocket> inner, const Bounds& bounds,
                                       QObject* parent)
    : QTcpSocket(parent),
      _inner(std::move(inner)),
      _frames(bounds.maxFramePayload),
      _requests(bounds.maxHttpHeaderBytes),
      _headerDeadline(this) {
    // A child moves with this socket when it is handed to another thread.
    _inner->setParent(this);
    setPeerAddress(_inner->peerAddress());
    setPeerPort(_inner->peerPort());
    setPeerName(_inner->peerName());
    setLocalAddress(_inner->localAddress());
    setLocalPort(_inner->localPort());
    // Unbuffered: reads go straight to the inner socket's buffer instead of through a second.
    QIODevice::open(QIODevice::ReadWrite | QIODevice::Unbuffered);
    setSocketState(_inner->state());
    RelaySignals();
    _headerDeadline.setSingleShot(true);
    _headerDeadline.setInterval(bounds.httpHeaderTimeout);
    connect(&_headerDeadline, &QTimer::timeout, this, &MaskCheckingSocket::OnHeaderDeadline);
    _headerDeadline.start();
}

MaskCheckingSocket::~MaskCheckingSocket() {
    if (_whenGone) {
        _whenGone();
    }
    _inner->disconnect(this);
    // The base class would otherwise abort a socket it never had.
    setSocketState(QAbstractSocket::UnconnectedState);
}

void MaskCheckingSocket::RelaySignals() {
    auto* inner = _inner.get();
    connect(inner, &QIODevice::readyRead, this, &MaskCheckingSocket::OnInnerReadyRead);
    connect(inner, &QIODevice::bytesWritten, this, &QIODevice::bytesWritten);
    connect(inner, &QIODevice::bytesWritten, this, &MaskCheckingSocket::WriteDuePong);
    connect(inner, &QIODevice::readChannelFinished, this, &QIODevice::readChannelFinished);
    connect(inner, &QAbstractSocket::stateChanged, this, &MaskCheckingSocket::OnInnerStateChanged);
    connect(inner, &QAbstractSocket::errorOccurred, this,
            [this](QAbstractSocket::SocketError error) {
                setSocketError(error);
                setErrorString(_inner->errorString());
                emit errorOccurred(error);
            });
}

void MaskCheckingSocket::OnInnerStateChanged(QAbstractSocket::SocketState state) {
    if (state == this->state()) {
        return;
    }
    setSocketState(state);
    emit stateChanged(state);
    if (state == QAbstractSocket::UnconnectedState) {
        emit disconnected();
    }
}

qint64 MaskCheckingSocket::bytesAvailable() const {
    if (_requestRefused) {
        return 0;
    }
    if (_held && _followingFrames) {
        return QIODevice::bytesAvailable();
    }
    // A closed inner socket has nothing left, whatever was cleared of it.
    const auto inner = _inner->bytesAvailable();
    return QIODevice::bytesAvailable() + (_followingFrames ? std::min(_cleared, inner) : inner);
}

qint64 MaskCheckingSocket::bytesToWrite() const {
    return _inner->bytesToWrite();
}

bool MaskCheckingSocket::canReadLine() const {
    return QIODevice::canReadLine() || (!_refused && _inner->canReadLine());
}

void MaskCheckingSocket::close() {
    QIODevice::close();
    _inner->close();
}

void MaskCheckingSocket::disconnectFromHost() {
    _inner->disconnectFromHost();
}

void MaskCheckingSocket::setReadBufferSize(qint64 size) {
    QTcpSocket::setReadBufferSize(size);
    _inner->setReadBufferSize(size);
}

void MaskCheckingSocket::setSocketOption(QAbstractSocket::SocketOption option,
                                         const QVariant& value) {
    _inner->setSocketOption(option, value);
}

QVariant MaskCheckingSocket::socketOption(QAbstractSocket::SocketOption option) {
    return _inner->socketOption(option);
}

bool MaskCheckingSocket::waitForConnected(int msecs) {
    return _inner->waitForConnected(msecs);
}
bool MaskCheckingSocket::waitForReadyRead(int msecs) {
    return _inner->waitForReadyRead(msecs);
}
bool MaskCheckingSocket::waitForBytesWritten(int msecs) {
    return _inner->waitForBytesWritten(msecs);
}
bool MaskCheckingSocket::waitForDisconnected(int msecs) {
    return _inner->waitForDisconnected(msecs);
}

// Frames are checked as they arrive, ahead of the reader, which is given only the bytes of the
// frames before an unmasked one: it never sees a frame cut short.
void MaskCheckingSocket::OnInnerReadyRead() {
    if (_refusalSent) {
        // Read and dropped, so that closing does not reset the connection before the peer
        // has read the close frame.
        DropInput();
        return;
    }
    ScanAhead();
    emit readyRead();
    // The reader has taken the frames before the unmasked one.
    if (_refused) {
        if (_refusalDeferred) {
            if (!_refusalAnnounced) {
                _refusalAnnounced = true;
                emit FaultyFrameSeen();
            }
        } else {
            SendRefusal();
        }
    }
}

void MaskCheckingSocket::ScanAhead() {
    if (!_followingFrames || _refused) {
        return;
    }
    const auto available = _inner->bytesAvailable();
    if (available <= _cleared) {
        return;
    }
    const auto ahead = _inner->peek(available);
    const auto fresh = ahead.size() - _cleared;
    const auto passed = static_cast<qint64>(
        _frames.Feed(ahead.constData() + _cleared, static_cast<std::size_t>(fresh)));
    _cleared += passed;
    if (_frames.SawUnmaskedFrame() || _frames.SawOversizedFrame()) {
        _refused = true;
    }
}

// A full read buffer stops the inner socket reading from the kernel; only a read past what it
// buffers starts it again, so an emptied buffer gets one.
void MaskCheckingSocket::ResumeInnerReading() {
    if (_inner->bytesAvailable() == 0) {
        char none = 0;
        _inner->read(&none, 1);
    }
}

void MaskCheckingSocket::DropInput() {
    std::array<char, 16 << 10> dropped{};
    while (_inner->read(dropped.data(), dropped.size()) > 0) {
    }
}

void MaskCheckingSocket::HoldReading(bool hold) {
    _held = hold;
    if (!hold) {
        QMetaObject::invokeMethod(this, &MaskCheckingSocket::OnInnerReadyRead,
                                  Qt::QueuedConnection);
    }
}

qint64 MaskCheckingSocket::ReadRequestBytes(char* data, qint64 maxSize) {
    if (_refusalSent || _requestRefused) {
        return 0;
    }
    const auto read = _inner->read(data, maxSize);
    if (read <= 0) {
        return read;
    }
    const auto completed = _requests.CompletedRequests();
    switch (_requests.Feed(data, static_cast<std::size_t>(read))) {
        case HttpRequestGuard::Verdict::HeadersTooLarge:
            RefuseRequest("431 Request Header Fields Too Large");
            return 0;
        case HttpRequestGuard::Verdict::BodyRefused:
            RefuseRequest("413 Content Too Large");
            return 0;
        case HttpRequestGuard::Verdict::Pass:
            break;
    }
    if (_requests.CompletedRequests() != completed) {
        _headerDeadline.start();  // the next request's time starts now
    }
    return read;
}

void MaskCheckingSocket::OnHeaderDeadline() {
    if (_followingFrames || _requestRefused) {
        return;
    }
    if (_inner->bytesToWrite() > 0) {
        _headerDeadline.start();  // still answering the last request
        return;
    }
    RefuseRequest("408 Request Timeout");
}

// Not read on: what the peer sends after it waits in the kernel until the socket goes.
void MaskCheckingSocket::RefuseRequest(const char* status) {
    _requestRefused = true;
    _headerDeadline.stop();
    _inner->write(QByteArray("HTTP/1.1 ") + status +
                  "\r\nConnection: close\r\nContent-Length: 0\r\n\r\n");
    QTimer::singleShot(0, _inner.get(), &QAbstractSocket::disconnectFromHost);
    QTimer::singleShot(RefusalGrace, _inner.get(), &QAbstractSocket::abort);
}

qint64 MaskCheckingSocket::readData(char* data, qint64 maxSize) {
    if (!_followingFrames) {
        return ReadRequestBytes(data, maxSize);
    }
    if (_held) {
        return 0;
    }
    ScanAhead();
    _cleared = std::min(_cleared, _inner->bytesAvailable());
    if (_cleared == 0) {
        return 0;
    }
    const auto read = _inner->read(data, std::min(maxSize, _cleared));
    if (read > 0) {
        _cleared -= read;
    }
    ResumeInnerReading();
    return read;
}

// Line by line only for the HTTP part; still through readData() so every byte is seen once.
qint64 MaskCheckingSocket::readLineData(char* data, qint64 maxSize) {
    return QIODevice::readLineData(data, maxSize);
}

qint64 MaskCheckingSocket::skipData(qint64 maxSize) {
    return QIODevice::skipData(maxSize);
}

qint64 MaskCheckingSocket::writeData(const char* data, qint64 size) {
    if (_refusalSent) {
        return -1;
    }
    // The upgrade's answer is written once its request has been taken and before the first
    // frame is read: what is unread from here on is frames.
    if (_upgradeAnswerDue) {
        _upgradeAnswerDue = false;
        const auto written = _inner->write(data, size);
        StartFollowingFrames();
        return written;
    }
    if (_followingFrames && !_pongs.Pass(data, size)) {
        WriteDuePong();
        return size;
    }
    return _inner->write(data, size);
}

void MaskCheckingSocket::WriteDuePong() {
    if (_refusalSent || !_pongs.AtFrameBoundary() || _inner->bytesToWrite() > PongRoomBytes) {
        return;
    }
    if (const auto pong = _pongs.TakePong()) {
        _inner->write(*pong);
    }
}

// Bytes read with the request (and given back for the handshake) passed readData() before
// the frames were followed; they are read here once more from this device's own buffer.
void MaskCheckingSocket::StartFollowingFrames() {
    _followingFrames = true;
    _headerDeadline.stop();
    const auto buffered = QIODevice::bytesAvailable();
    if (buffered <= 0) {
        return;
    }
    const auto early = QIODevice::peek(buffered);
    _frames.Feed(early.constData(), static_cast<std::size_t>(early.size()));
    if (_frames.SawUnmaskedFrame() || _frames.SawOversizedFrame()) {
        // Nothing read with the request may reach the reader, whatever frame it belongs to.
        _refused = true;
        QIODevice::skip(QIODevice::bytesAvailable());
        SendRefusal();
    }
}

void MaskCheckingSocket::SendRefusal() {
    if (_refusalSent) {
        return;
    }
    _refusalSent = true;
    const bool unmasked = _frames.SawUnmaskedFrame();
    const int code = unmasked ? 1002 : 1009;
    const QByteArray reason = unmasked ? "unmasked-frame" : "message-too-large";
    QByteArray close;
    close.append(static_cast<char>(0x88));  // FIN, close
    close.append(static_cast<char>(2 + reason.size()));
    close.append(static_cast<char>(code >> 8));
    close.append(static_cast<char>(code & 0xff));
    close.append(reason);
    _inner->write(close);
    DropInput();
    // Not from inside the reader that asked for the bytes; the peer has a moment to read the
    // close frame, what it still sends being dropped meanwhile.
    QTimer::singleShot(RefusalGrace, _inner.get(), &QAbstractSocket::disconnectFromHost);
}

}  // namespace Zelbar::Backend::Server
