#pragma once

#include <QAbstractEventDispatcher>
#include <QList>
#include <chrono>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>

class QObject;

namespace Zelbar::Backend::Server {

// The timers of one event dispatcher, kept by deadline so that finding the next one and the
// ones due costs nothing per timer that is not due. Times are the steady clock's.
class DispatcherTimers {
public:
    using Clock = std::chrono::steady_clock;

    void Register(int id, qint64 intervalMs, Qt::TimerType type, QObject* object);
    bool Unregister(int id);
    bool UnregisterAll(const QObject* object);
    QList<QAbstractEventDispatcher::TimerInfo> Of(const QObject* object) const;
    int RemainingMs(int id) const;

    // Until the next deadline (zero when one is due), or nullopt when there is no timer.
    std::optional<Clock::duration> UntilNext() const;

    // Sends each timer that is due now its QTimerEvent, once, and returns how many it sent.
    // A timer whose event is being handled does not fire again from a nested event loop.
    int Activate();

private:
    struct Timer {
        qint64 intervalMs = 0;
        Qt::TimerType type = Qt::PreciseTimer;
        QObject* object = nullptr;
        Clock::time_point deadline;
        bool inEvent = false;
    };

    void Schedule(int id, Timer& timer, Clock::time_point deadline);
    static Clock::time_point NextDeadline(const Timer& timer, Clock::time_point now);

    std::unordered_map<int, Timer> _timers;
    std::set<std::pair<Clock::time_point, int>> _byDeadline;
    std::unordered_multimap<const QObject*, int> _byObject;
};

}  // namespace Zelbar::Backend::Server
