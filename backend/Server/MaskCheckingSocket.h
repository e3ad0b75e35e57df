#pragma once

#include <QTcpSocket>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>

#include "Server/FrameHeaderTracker.h"
#include "Server/HttpRequestGuard.h"
#include "Server/PongCoalescer.h"

namespace Zelbar::Backend::Server {

// The socket the HTTP server and Qt's WebSocket reader use, in front of the accepted one.
// Before the upgrade it bounds each HTTP request's headers in size and time and refuses
// bodies. Qt 6.4's reader takes unmasked client frames, which a server must refuse, and
// buffers a frame of any size: from the upgrade's answer on, the frame headers of what arrives
// are followed ahead of the reader, which is given only the frames before an unmasked or
// oversized one; the connection then closes with 1002 or 1009. The reading can be held while
// the connection's messages are worked off, and pongs are coalesced.
class MaskCheckingSocket : public QTcpSocket {
    Q_OBJECT

public:
    struct Bounds {
        quint64 maxFramePayload = UINT64_MAX;
        std::size_t maxHttpHeaderBytes = 16 << 10;
        std::chrono::milliseconds httpHeaderTimeout{10'000};
    };

    MaskCheckingSocket(std::unique_ptr<QTcpSocket> inner, const Bounds& bounds,
                       QObject* parent = nullptr);
    ~MaskCheckingSocket() override;

    // Runs when the socket goes. (Qt's WebSocket disconnects every signal of the socket it
    // takes over, destroyed() among them.)
    void WhenGone(std::function<void()> action) { _whenGone = std::move(action); }
    // The request is a WebSocket upgrade: frames follow the server's answer to it.
    void ExpectUpgrade() { _upgradeAnswerDue = true; }
    // From now on a faulty frame only stops the reading and emits FaultyFrameSeen, so the
    // replies to the frames before it can still be written; SendRefusal then closes.
    void DeferRefusal() { _refusalDeferred = true; }
    // Writes the close frame (1002 or 1009) and disconnects; nothing is written after it.
    void SendRefusal();
    // While held, the reader is given nothing and the inner socket, its buffer full, leaves
    // the rest in the kernel: the peer is slowed down by TCP itself.
    void HoldReading(bool hold);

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
    void FaultyFrameSeen();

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
    qint64 ReadRequestBytes(char* data, qint64 maxSize);
    void OnHeaderDeadline();
    // Answers an HTTP request that breaks a bound with `status` and closes.
    void RefuseRequest(const char* status);
    void WriteDuePong();
    void ResumeInnerReading();
    // Reads and drops all the peer has sent.
    void DropInput();

    std::unique_ptr<QTcpSocket> _inner;
    std::function<void()> _whenGone;
    FrameHeaderTracker _frames;
    HttpRequestGuard _requests;
    PongCoalescer _pongs;
    QTimer _headerDeadline;
    bool _upgradeAnswerDue = false;
    bool _followingFrames = false;
    qint64 _cleared = 0;    // bytes the inner socket holds, checked and passed, not yet read
    bool _refused = false;  // a faulty frame arrived: nothing from it on is read
    bool _refusalDeferred = false;
    bool _refusalAnnounced = false;
    bool _refusalSent = false;
    bool _requestRefused = false;
    bool _held = false;
};

}  // namespace Zelbar::Backend::Server
