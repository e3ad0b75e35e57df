#pragma once

#include <QTcpSocket>
#include <memory>

#include "Server/FrameHeaderTracker.h"

namespace Zelbar::Backend::Server {

// The socket the HTTP server and Qt's WebSocket reader use, in front of the accepted one.
// Qt 6.4's reader takes unmasked client frames, which a server must refuse; every byte passes
// through readData() here exactly once (reads go straight into the reader's buffer, no copy
// is added), so the frame headers are followed from the upgrade's answer on and an unmasked
// frame closes the connection with 1002 before the reader sees it.
class MaskCheckingSocket : public QTcpSocket {
    Q_OBJECT

public:
    explicit MaskCheckingSocket(std::unique_ptr<QTcpSocket> inner, QObject* parent = nullptr);
    ~MaskCheckingSocket() override;

    // The request is a WebSocket upgrade: frames follow the server's answer to it.
    void ExpectUpgrade() { _upgradeAnswerDue = true; }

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

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 readLineData(char* data, qint64 maxSize) override;
    qint64 skipData(qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    void RelaySignals();
    void OnInnerStateChanged(QAbstractSocket::SocketState state);
    void StartFollowingFrames();
    void RefuseUnmaskedFrame();

    std::unique_ptr<QTcpSocket> _inner;
    FrameHeaderTracker _frames;
    bool _upgradeAnswerDue = false;
    bool _followingFrames = false;
    bool _refused = false;
};

}  // namespace Zelbar::Backend::Server
