#pragma once

#include <QObject>
#include <QTcpServer>
#include <QTimer>
#include <chrono>

namespace Zelbar::Backend::Server {

// Keeps a listening socket from spinning when accepting fails for want of resources (the
// process's open-file limit, most often): accepting pauses, is retried after a pause that
// doubles up to a second, and resumes for good once a connection is accepted again. The
// failure is logged once per episode, the recovery once.
class AcceptThrottle : public QObject {
    Q_OBJECT

public:
    explicit AcceptThrottle(QTcpServer& server);

private:
    void OnAcceptError(QAbstractSocket::SocketError error);
    void OnAccepted();

    QTcpServer& _server;
    QTimer _retry;
    std::chrono::milliseconds _pause{};
    bool _throttled = false;
};

}  // namespace Zelbar::Backend::Server
