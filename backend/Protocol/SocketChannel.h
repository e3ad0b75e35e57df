#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QWebSocket>
#include <chrono>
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
    // Frames over `maxFrameBytes` close the connection (code 1009) before they are buffered.
    SocketChannel(std::unique_ptr<QWebSocket> socket, std::chrono::milliseconds idleLimit,
                  quint64 maxFrameBytes);
    ~SocketChannel() override;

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

    std::unique_ptr<QWebSocket> _socket;
    std::chrono::milliseconds _idleLimit;
    QTimer _idle;
    QTimer _keepalive;
    QElapsedTimer _lastActivity;
};

}  // namespace Zelbar::Backend::Protocol
