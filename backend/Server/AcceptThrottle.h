#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTimer>
#include <chrono>
#include <memory>

namespace Zelbar::Backend::Server {

// Keeps a listening socket from spinning at the process's open-file limit. Qt retries a
// failed accept at once, and the waiting connection keeps the socket readable, so the event
// loop would spin for as long as no descriptor is free. This watches the same socket (through
// a duplicate descriptor): when a connection waits and no descriptor can be had, accepting
// pauses and is retried after a pause that doubles up to a second. A failure is logged once a
// minute at most, and the recovery after a logged one.
class AcceptThrottle : public QObject {
    Q_OBJECT

public:
    explicit AcceptThrottle(QTcpServer& server);
    ~AcceptThrottle() override;

private:
    static bool DescriptorAvailable();
    void OnConnectionWaiting();
    void Retry();

    QTcpServer& _server;
    int _watched = -1;
    std::unique_ptr<QSocketNotifier> _notifier;
    QTimer _retry;
    std::chrono::milliseconds _pause{};
    QElapsedTimer _lastNote;  // when a failure was last logged
    bool _noted = false;      // a logged failure awaits its recovery line
};

}  // namespace Zelbar::Backend::Server
