#pragma once

#include <QAbstractEventDispatcher>
#include <atomic>
#include <unordered_map>

#include "Server/DispatcherTimers.h"

struct epoll_event;
struct timespec;

namespace Zelbar::Backend::Server {

// An event dispatcher on Linux's epoll. Qt's own waits with poll(), which hands the kernel
// every socket of the thread on each wake and then walks them all: with thousands of mostly
// idle connections per thread that walk was most of the thread's time. Here a wake costs what
// the ready sockets and the due timers cost. Posted events, socket notifiers and timers behave
// as with Qt's dispatcher; it is set on a thread before the thread starts.
class EpollEventDispatcher : public QAbstractEventDispatcher {
    Q_OBJECT

public:
    explicit EpollEventDispatcher(QObject* parent = nullptr);
    ~EpollEventDispatcher() override;

    bool processEvents(QEventLoop::ProcessEventsFlags flags) override;
    void registerSocketNotifier(QSocketNotifier* notifier) override;
    void unregisterSocketNotifier(QSocketNotifier* notifier) override;
    void registerTimer(int timerId, qint64 interval, Qt::TimerType timerType,
                       QObject* object) override;
    bool unregisterTimer(int timerId) override;
    bool unregisterTimers(QObject* object) override;
    QList<TimerInfo> registeredTimers(QObject* object) const override;
    int remainingTime(int timerId) override;
    void wakeUp() override;
    void interrupt() override;

private:
    struct Watched {
        QSocketNotifier* read = nullptr;
        QSocketNotifier* write = nullptr;
        QSocketNotifier* exception = nullptr;
    };

    // Waits on `epoll` until an event or the next timer (forever without one, not at all
    // unless `block`); how many events it returned.
    int Wait(int epoll, bool block, bool withTimers, epoll_event* events);
    // One wait for at most `wait` (forever when null); the wait's own result.
    int WaitOnce(int epoll, epoll_event* events, const timespec* wait);
    bool TakeWakeUp();
    int ActivateSockets(const epoll_event* events, int ready);
    bool Notify(int fd, QSocketNotifier* Watched::*slot);
    void Watch(int fd, const Watched& watched, bool known);

    int _epoll = -1;
    int _wakeOnly = -1;  // the wake-up alone, for loops that exclude socket notifiers
    int _wakeFd = -1;
    std::atomic<bool> _wakePending{false};
    std::atomic<bool> _interrupted{false};
    std::unordered_map<int, Watched> _sockets;
    DispatcherTimers _timers;
    bool _haveWaitWithTimespec = true;
};

}  // namespace Zelbar::Backend::Server
