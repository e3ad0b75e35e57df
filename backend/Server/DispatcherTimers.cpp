/*
 * Keeps timers in three linked indexes: by id for lookup, by deadline for finding what is due, and
 * by object for bulk removal. Register, Unregister and Schedule keep them in step, so a change to
 * one index needs its match in the others. The owner asks UntilNext how long it may sleep, then
 * calls Activate, which reschedules each due timer before sending its event. Handlers may add or
 * remove timers meanwhile, so Activate holds ids and not iterators.
 */
#include "Server/DispatcherTimers.h"

#include <QCoreApplication>
#include <QTimerEvent>
#include <algorithm>
#include <vector>

namespace Zelbar::Backend::Server {

void DispatcherTimers::Register(int id, qint64 intervalMs, Qt::TimerType type, QObject* object) {
    // emplace leaves an existing entry untouched, so a reused id has to be removed first to take
    // its new interval and object.
    Unregister(id);
    auto& timer = _timers.emplace(id, Timer{intervalMs, type, object, {}}).first->second;
    Schedule(id, timer, Clock::now() + std::chrono::milliseconds(intervalMs));
    _byObject.emplace(object, id);
}

bool DispatcherTimers::Unregister(int id) {
    const auto timer = _timers.find(id);
    if (timer == _timers.end()) {
        return false;
    }
    _byDeadline.erase({timer->second.deadline, id});
    auto [first, last] = _byObject.equal_range(timer->second.object);
    for (auto entry = first; entry != last; ++entry) {
        if (entry->second == id) {
            // Erasing invalidates the iterator, so the loop has to end here.
            _byObject.erase(entry);
            break;
        }
    }
    _timers.erase(timer);
    return true;
}

bool DispatcherTimers::UnregisterAll(const QObject* object) {
    // The ids are copied out first because Unregister erases from the very range being walked.
    std::vector<int> ids;
    auto [first, last] = _byObject.equal_range(object);
    for (auto entry = first; entry != last; ++entry) {
        ids.push_back(entry->second);
    }
    for (const int id : ids) {
        Unregister(id);
    }
    return !ids.empty();
}

QList<QAbstractEventDispatcher::TimerInfo> DispatcherTimers::Of(const QObject* object) const {
    QList<QAbstractEventDispatcher::TimerInfo> list;
    auto [first, last] = _byObject.equal_range(object);
    for (auto entry = first; entry != last; ++entry) {
        const auto& timer = _timers.at(entry->second);
        list.append({entry->second, static_cast<int>(timer.intervalMs), timer.type});
    }
    return list;
}

int DispatcherTimers::RemainingMs(int id) const {
    const auto timer = _timers.find(id);
    if (timer == _timers.end()) {
        return -1;
    }
    const auto left = timer->second.deadline - Clock::now();
    // Rounded up and cut at zero: 0.2 ms left gives 1, an overdue timer gives 0.
    return std::max(0,
                    static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count()));
}

std::optional<DispatcherTimers::Clock::duration> DispatcherTimers::UntilNext() const {
    if (_byDeadline.empty()) {
        return std::nullopt;
    }
    return std::max(Clock::duration::zero(), _byDeadline.begin()->first - Clock::now());
}

int DispatcherTimers::Activate() {
    const auto now = Clock::now();
    // Due ids are collected before any event goes out. A timer with interval 0 is due again at
    // once, yet fires once per call because it is listed once.
    std::vector<int> due;
    for (const auto& [deadline, id] : _byDeadline) {
        if (deadline > now) {
            break;
        }
        due.push_back(id);
    }
    int sent = 0;
    for (const int id : due) {
        // An earlier handler may have killed this timer, or restarted it under the same id.
        const auto timer = _timers.find(id);
        if (timer == _timers.end() || timer->second.inEvent || timer->second.deadline > now) {
            continue;
        }
        // Rescheduled before the event is sent, so the handler already sees the next deadline and
        // may still kill or restart the timer.
        Schedule(id, timer->second, NextDeadline(timer->second, now));
        timer->second.inEvent = true;
        QObject* object = timer->second.object;
        QTimerEvent event(id);
        QCoreApplication::sendEvent(object, &event);
        ++sent;
        // Looked up afresh, since the handler may have removed the entry or rehashed the map by
        // adding timers.
        if (const auto still = _timers.find(id); still != _timers.end()) {
            still->second.inEvent = false;
        }
    }
    return sent;
}

void DispatcherTimers::Schedule(int id, Timer& timer, Clock::time_point deadline) {
    // The set's key contains the old deadline, so it must be erased before the field changes; for
    // a new timer this erases nothing.
    _byDeadline.erase({timer.deadline, id});
    timer.deadline = deadline;
    _byDeadline.insert({deadline, id});
}

DispatcherTimers::Clock::time_point DispatcherTimers::NextDeadline(const Timer& timer,
                                                                   Clock::time_point now) {
    // Keeps to its beat, as Qt's own timers do, unless it has fallen a whole interval behind.
    const auto next = timer.deadline + std::chrono::milliseconds(timer.intervalMs);
    // With interval 100 and deadline 1000, a call at 1030 gives 1100, while one at 1250 gives 1350
    // and drops the missed beats.
    return next > now ? next : now + std::chrono::milliseconds(timer.intervalMs);
}

}  // namespace Zelbar::Backend::Server
