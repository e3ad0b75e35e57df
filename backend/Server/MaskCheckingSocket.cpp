#include "Server/MaskCheckingSocket.h"

#include <QTimer>
#include <algorithm>

namespace Zelbar::Backend::Server {

MaskCheckingSocket::MaskCheckingSocket(std::unique_ptr<QTcpSocket> inner, QObject* parent)
    : QTcpSocket(parent), _inner(std::move(inner)) {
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
}

MaskCheckingSocket::~MaskCheckingSocket() {
    _inner->disconnect(this);
    // The base class would otherwise abort a socket it never had.
    setSocketState(QAbstractSocket::UnconnectedState);
}

void MaskCheckingSocket::RelaySignals() {
    auto* inner = _inner.get();
    connect(inner, &QIODevice::readyRead, this, &MaskCheckingSocket::OnInnerReadyRead);
    connect(inner, &QIODevice::bytesWritten, this, &QIODevice::bytesWritten);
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
    ScanAhead();
    emit readyRead();
    // The reader has taken the frames before the unmasked one.
    if (_refused) {
        if (_refusalDeferred) {
            if (!_refusalAnnounced) {
                _refusalAnnounced = true;
                emit UnmaskedFrameSeen();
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
    if (_frames.SawUnmaskedFrame()) {
        _refused = true;
    }
}

qint64 MaskCheckingSocket::readData(char* data, qint64 maxSize) {
    if (!_followingFrames) {
        return _refusalSent ? 0 : _inner->read(data, maxSize);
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
    return _inner->write(data, size);
}

// Bytes read with the request (and given back for the handshake) passed readData() before
// the frames were followed; they are read here once more from this device's own buffer.
void MaskCheckingSocket::StartFollowingFrames() {
    _followingFrames = true;
    const auto buffered = QIODevice::bytesAvailable();
    if (buffered <= 0) {
        return;
    }
    const auto early = QIODevice::peek(buffered);
    _frames.Feed(early.constData(), static_cast<std::size_t>(early.size()));
    if (_frames.SawUnmaskedFrame()) {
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
    static constexpr char Reason[] = "unmasked-frame";
    QByteArray close;
    close.append(static_cast<char>(0x88));  // FIN, close
    close.append(static_cast<char>(2 + sizeof(Reason) - 1));
    close.append(static_cast<char>(1002 >> 8));
    close.append(static_cast<char>(1002 & 0xff));
    close.append(Reason, sizeof(Reason) - 1);
    _inner->write(close);
    // Not from inside the reader that asked for the bytes.
    QTimer::singleShot(0, _inner.get(), &QAbstractSocket::disconnectFromHost);
}

}  // namespace Zelbar::Backend::Server
