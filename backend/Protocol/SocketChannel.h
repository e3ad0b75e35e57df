#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QWebSocket>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

class QThread;

namespace Zelbar::Backend::Protocol {

// One client's WebSocket on the thread that polls it: frames in, text out, the keepalive pings
// and the idle limit. The connection's logic runs on the store's thread and reaches the socket
// only through Send and Close, which may be called from any thread and keep their order.
class SocketChannel : public QObject {
    Q_OBJECT

public:
    struct Bounds {
        std::chrono::milliseconds idleLimit;
        // Frames over it close the connection (code 1009) before they are buffered.
        quint64 maxFrameBytes = 0;
        // Messages handed on and not yet Worked off; past it the socket is not read.
        qint64 maxInputBytes = 0;
        // Output queued or unsent; past it the connection is closed (1008, "output-overflow").
        qint64 maxOutputBytes = 0;
    };

    SocketChannel(std::unique_ptr<QWebSocket> socket, const Bounds& bounds);
    ~SocketChannel() override;

    // Stops (true) and resumes (false) the reading of the socket, on the socket's thread.
    void SetReadGate(std::function<void(bool hold)> gate) { _readGate = std::move(gate); }
    // A message of `utf8Bytes` received earlier has been worked off (any thread).
    void Worked(qint64 utf8Bytes);

    // Hands the channel, its socket and its timers to `thread` (stays on the current one when
    // null) and starts the timers there. Not before Qt's queued read of the upgraded socket
    // has run on the current thread.
    void StartOn(QThread* thread);
    void Send(std::string text);
    // A listener's snapshot, its text put together on the socket's thread: the document's text
    // is shared by every listener of the change.
    void SendSnapshot(std::string listenerId, bool exists,
                      std::shared_ptr<const std::string> document);
    void Close(QWebSocketProtocol::CloseCode code, std::string reason);
    // Deletes the channel on `home`, the thread the socket was accepted on: Qt's WebSocket
    // server there still receives the socket's queued signals and reads their sender, so the
    // socket must outlive them.
    void Retire(QThread* home);

signals:
    void TextReceived(const QByteArray& utf8);
    void BinaryReceived();
    void IdleTimedOut();
    void Disconnected();

private:
    void Start();
    void CheckIdle();
    void OnText(const QString& text);
    // Charges output about to be queued; false (and the connection closing) past the bound.
    bool ChargeOutput(qint64 bytes);
    void WriteText(const QString& text, qint64 charged);
    void CloseForOverflow();
    void ResumeIfWorkedOff();

    std::unique_ptr<QWebSocket> _socket;
    std::chrono::milliseconds _idleLimit;
    qint64 _maxInput;
    qint64 _maxOutput;
    std::function<void(bool)> _readGate;
    bool _held = false;  // the socket's thread only
    std::atomic<qint64> _input{0};
    std::atomic<qint64> _queuedOutput{0};  // handed to the socket's thread, not yet written
    std::atomic<qint64> _unsent{0};        // written, not yet taken by the kernel
    std::atomic<bool> _overflowed{false};
    QTimer _idle;
    QTimer _keepalive;
    QElapsedTimer _lastActivity;
};

}  // namespace Zelbar::Backend::Protocol
