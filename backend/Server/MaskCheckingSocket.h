#pragma once

#include <QTcpSocket>
#include <memory>

#include "Server/FrameHeaderTracker.h"

namespace Zelbar::Backend::Server {

// The socket the HTTP server and Qt's WebSocket reader use, in front of the accepted one.
// Qt 6.4's reader takes unmasked client frames, which a server must refuse. From the upgrade's
// answer on, the frame headers of what arrives are followed ahead of the reader, which is given
// only the frames before an unmasked one; the connection then closes with 1002.
class MaskCheckingSocket : public QTcpSocket {
    Q_OBJECT

public:
    explicit MaskCheckingSocket(std::unique_ptr<QTcpSocket> inner, QObject* parent = nullptr);
    ~MaskCheckingSocket() override;

    // The request is a WebSocket upgrade: frames follow the server's answer to it.
    void ExpectUpgrade() { _upgradeAnswerDue = true; }
    // From now on an unmasked frame only stops the reading and emits UnmaskedFrameSeen, so the
    // replies to the frames before it can still be written; SendRefusal then closes.
    void DeferRefusal() { _refusalDeferred = true; }
    // Writes the close frame (1002) and disconnects; nothing is written after it.
    void SendRefusal();

    qint64 bytesAvailable() const override;
    qint64 bytesToWrite() const override;
    bool canReadLine() const override;
    void close() override;
    void disconnectFromHost() override;
    void setReadBufferSize(qint64 size) override;
    void setSocketOption(QAbstractSocket::SocketOption option, const QVariant& value) override;
    QVariant socketOption(QAbstractSocket::SocketOption option) override;
    bool waitForConnected(int msecs) override;
    bool waitForReadyRead(int msecs) override;
    bool waitForBytesWritten(int msecs) override;
    bool waitForDisconnected(int msecs) override;

signals:
    void UnmaskedFrameSeen();

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 readLineData(char* data, qint64 maxSize) override;
    qint64 skipData(qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    void RelaySignals();
    void OnInnerStateChanged(QAbstractSocket::SocketState state);
    void StartFollowingFrames();
    void OnInnerReadyRead();
    // Checks the frames of what has arrived and not been checked yet.
    void ScanAhead();

    std::unique_ptr<QTcpSocket> _inner;
    FrameHeaderTracker _frames;
    bool _upgradeAnswerDue = false;
    bool _followingFrames = false;
    qint64 _cleared = 0;    // bytes the inner socket holds, checked and passed, not yet read
    bool _refused = false;  // an unmasked frame arrived: nothing from it on is read
    bool _refusalDeferred = false;
    bool _refusalAnnounced = false;
    bool _refusalSent = false;
};

}  // namespace Zelbar::Backend::Server
