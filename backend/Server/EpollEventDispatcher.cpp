/*
 * Drives a Qt event loop with epoll, one round per call of processEvents: posted events first,
 * then a wait, then the ready sockets, then the due timers. Socket notifiers are grouped per
 * descriptor in _sockets, which Watch keeps matched with the epoll set. Timers have no descriptor;
 * the earliest deadline limits the length of the wait instead. wakeUp ends a wait through an
 * eventfd that belongs to both epoll sets, and interrupt sets a flag as well.
 */
#include "Server/EpollEventDispatcher.h"

#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace Zelbar::Backend::Server {

namespace {
// The most events one wait returns. Sockets beyond that stay ready and are reported by a later
// wait, as the set is level-triggered.
constexpr int MaxEvents = 512;

// Turns a failed system call into an exception carrying errno, so no dispatcher is constructed
// without its descriptors.
int Checked(int result, const char* what) {
    if (result < 0) {
        throw std::system_error(errno, std::generic_category(), what);
    }
    return result;
}

void Add(int epoll, int fd, uint32_t events) {
    epoll_event event{};
    event.events = events;
    event.data.fd = fd;
    Checked(epoll_ctl(epoll, EPOLL_CTL_ADD, fd, &event), "epoll_ctl");
}
}  // namespace

// The second epoll set holds nothing but the wake-up descriptor. A round that excludes socket
// notifiers waits on it, so that a ready socket it may not handle does not end the wait.
EpollEventDispatcher::EpollEventDispatcher(QObject* parent)
    : QAbstractEventDispatcher(parent),
      _epoll(Checked(epoll_create1(EPOLL_CLOEXEC), "epoll_create1")),
      _wakeOnly(Checked(epoll_create1(EPOLL_CLOEXEC), "epoll_create1")),
      _wakeFd(Checked(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK), "eventfd")) {
    Add(_epoll, _wakeFd, EPOLLIN);
    Add(_wakeOnly, _wakeFd, EPOLLIN);
}

EpollEventDispatcher::~EpollEventDispatcher() {
    ::close(_wakeFd);
    ::close(_wakeOnly);
    ::close(_epoll);
}

bool EpollEventDispatcher::processEvents(QEventLoop::ProcessEventsFlags flags) {
    _interrupted.store(false);
    emit awake();
    // Runs before the wait because posted events do not show up in epoll. Their handlers may call
    // interrupt, hence the checks of the flag that follow.
    QCoreApplication::sendPostedEvents();

    const bool withTimers = !flags.testFlag(QEventLoop::X11ExcludeTimers);
    const bool withSockets = !flags.testFlag(QEventLoop::ExcludeSocketNotifiers);
    // An event posted from now on writes the wake-up, so the wait below returns at once.
    const bool block = flags.testFlag(QEventLoop::WaitForMoreEvents) && !_interrupted.load();
    if (block) {
        emit aboutToBlock();
    }
    // Checked again since a slot of aboutToBlock may have interrupted too. An interrupt after this
    // point still ends the wait through the eventfd.
    if (_interrupted.load()) {
        return false;
    }
    // On the stack, so that a handler running a nested loop cannot overwrite what this one is
    // still working through.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): the wait fills what it returns
    std::array<epoll_event, MaxEvents> events;
    const int ready = Wait(withSockets ? _epoll : _wakeOnly, block, withTimers, events.data());
    int handled = 0;
    if (withSockets) {
        handled += ActivateSockets(events.data(), ready);
    } else if (ready > 0 && TakeWakeUp()) {
        ++handled;
    }
    // Comes after the sockets and reads the clock itself, so a timer that fell due while they were
    // handled fires in this round.
    if (withTimers) {
        handled += _timers.Activate();
    }
    return handled > 0;
}

int EpollEventDispatcher::Wait(int epoll, bool block, bool withTimers, epoll_event* events) {
    const auto untilTimer = withTimers ? _timers.UntilNext() : std::nullopt;
    timespec timeout{};
    const timespec* wait = &timeout;
    if (block && untilTimer) {
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(*untilTimer).count();
        timeout.tv_sec = static_cast<time_t>(ns / 1'000'000'000);
        timeout.tv_nsec = static_cast<long>(ns % 1'000'000'000);
    } else if (block) {
        wait = nullptr;
    }
    for (;;) {
        const int ready = WaitOnce(epoll, events, wait);
        // A signal cuts the wait short with EINTR, and it is tried again. Other errors count as no
        // events, so callers never get a negative number.
        if (ready >= 0 || errno != EINTR) {
            return std::max(ready, 0);
        }
    }
}

// Leaves errno as the system call set it, because Wait reads it to recognise EINTR.
int EpollEventDispatcher::WaitOnce(int epoll, epoll_event* events, const timespec* wait) {
    if (_haveWaitWithTimespec) {
        const int ready = epoll_pwait2(epoll, events, MaxEvents, wait, nullptr);
        if (ready >= 0 || errno != ENOSYS) {
            return ready;
        }
        // Remembered, so later waits go straight to epoll_wait instead of failing here first.
        _haveWaitWithTimespec = false;  // a kernel before 5.11
    }
    // Whole milliseconds, rounded up, so a wait never ends just before its timer.
    const int ms =
        wait == nullptr
            ? -1
            : static_cast<int>(wait->tv_sec * 1000 + (wait->tv_nsec + 999'999) / 1'000'000);
    // A wait of 2,500,000 ns has become 3 ms here, and a null one -1, which means no limit.
    return epoll_wait(epoll, events, MaxEvents, ms);
}

bool EpollEventDispatcher::TakeWakeUp() {
    eventfd_t count = 0;
    // Reading resets the counter to zero; otherwise the descriptor would stay readable and end
    // every later wait at once. The descriptor is non-blocking, so the read fails instead of
    // hanging when a nested loop has already taken the wake-up.
    const bool woken = eventfd_read(_wakeFd, &count) == 0;
    // Lets the next wakeUp write again; while the flag is set it skips the write.
    _wakePending.store(false);
    return woken;
}

int EpollEventDispatcher::ActivateSockets(const epoll_event* events, int ready) {
    int handled = 0;
    for (int i = 0; i < ready; ++i) {
        // Events carry the descriptor number and not a notifier pointer, which could dangle once
        // an earlier handler in this batch has deleted the notifier.
        const int fd = events[i].data.fd;
        const uint32_t what = events[i].events;
        if (fd == _wakeFd) {
            handled += TakeWakeUp() ? 1 : 0;
            continue;
        }
        // Each notifier is looked up again before it is told: the one before may have removed
        // it, or closed its socket.
        if ((what & (EPOLLIN | EPOLLHUP | EPOLLERR)) != 0U) {
            handled += Notify(fd, &Watched::read) ? 1 : 0;
        }
        // epoll reports hang-ups and errors without being asked, so they go to the read and the
        // write notifier alike; whichever exists learns of the failure.
        if ((what & (EPOLLOUT | EPOLLHUP | EPOLLERR)) != 0U) {
            handled += Notify(fd, &Watched::write) ? 1 : 0;
        }
        if ((what & EPOLLPRI) != 0U) {
            handled += Notify(fd, &Watched::exception) ? 1 : 0;
        }
    }
    return handled;
}

bool EpollEventDispatcher::Notify(int fd, QSocketNotifier* Watched::*slot) {
    const auto watched = _sockets.find(fd);
    if (watched == _sockets.end() || watched->second.*slot == nullptr) {
        return false;
    }
    QEvent event(QEvent::SockAct);
    // The entry is not touched after this call, as the handler may unregister the notifier and
    // erase it.
    QCoreApplication::sendEvent(watched->second.*slot, &event);
    return true;
}

void EpollEventDispatcher::registerSocketNotifier(QSocketNotifier* notifier) {
    const int fd = static_cast<int>(notifier->socket());
    const auto found = _sockets.find(fd);
    const bool known = found != _sockets.end();
    // Changes are made on a copy. Watch stores it once epoll has accepted the new events.
    Watched watched = known ? found->second : Watched{};
    switch (notifier->type()) {
        case QSocketNotifier::Read:
            watched.read = notifier;
            break;
        case QSocketNotifier::Write:
            watched.write = notifier;
            break;
        case QSocketNotifier::Exception:
            watched.exception = notifier;
            break;
    }
    Watch(fd, watched, known);
}

void EpollEventDispatcher::unregisterSocketNotifier(QSocketNotifier* notifier) {
    const int fd = static_cast<int>(notifier->socket());
    const auto found = _sockets.find(fd);
    if (found == _sockets.end()) {
        return;
    }
    Watched watched = found->second;
    // Matched by pointer, so removing a notifier whose slot has since gone to another one leaves
    // the newer in place.
    for (auto* slot : {&watched.read, &watched.write, &watched.exception}) {
        if (*slot == notifier) {
            *slot = nullptr;
        }
    }
    Watch(fd, watched, true);
}

// epoll holds one registration per descriptor, so its mask is built from all three slots. With
// read and write set it is EPOLLIN and EPOLLOUT; when read leaves, it is modified to EPOLLOUT;
// when write leaves too, the descriptor is removed.
void EpollEventDispatcher::Watch(int fd, const Watched& watched, bool known) {
    uint32_t events = 0;
    events |= watched.read != nullptr ? EPOLLIN : 0U;
    events |= watched.write != nullptr ? EPOLLOUT : 0U;
    events |= watched.exception != nullptr ? EPOLLPRI : 0U;
    if (events == 0) {
        // Fails harmlessly when the socket was closed first: closing took it out of the set.
        epoll_ctl(_epoll, EPOLL_CTL_DEL, fd, nullptr);
        _sockets.erase(fd);
        return;
    }
    epoll_event event{};
    event.events = events;
    event.data.fd = fd;
    // A socket closed without its notifiers going first leaves a stale entry, and a new socket
    // may then have its number: either operation falls back to the other.
    const int first = known ? EPOLL_CTL_MOD : EPOLL_CTL_ADD;
    // If a known number now belongs to a new socket, MOD fails as epoll does not hold it, and ADD
    // then succeeds.
    if (epoll_ctl(_epoll, first, fd, &event) != 0) {
        const int second = known ? EPOLL_CTL_ADD : EPOLL_CTL_MOD;
        if (epoll_ctl(_epoll, second, fd, &event) != 0) {
            qWarning("EpollEventDispatcher: cannot watch socket %d: %s", fd, strerror(errno));
            _sockets.erase(fd);
            return;
        }
    }
    _sockets[fd] = watched;
}

// The timer overrides pass straight to _timers. Nothing has to be told to epoll, since each Wait
// asks for the next deadline afresh.
void EpollEventDispatcher::registerTimer(int timerId, qint64 interval, Qt::TimerType timerType,
                                         QObject* object) {
    _timers.Register(timerId, interval, timerType, object);
}

bool EpollEventDispatcher::unregisterTimer(int timerId) {
    return _timers.Unregister(timerId);
}

bool EpollEventDispatcher::unregisterTimers(QObject* object) {
    return _timers.UnregisterAll(object);
}

QList<QAbstractEventDispatcher::TimerInfo> EpollEventDispatcher::registeredTimers(
    QObject* object) const {
    return _timers.Of(object);
}

int EpollEventDispatcher::remainingTime(int timerId) {
    return _timers.RemainingMs(timerId);
}

void EpollEventDispatcher::wakeUp() {
    // Only the caller that turns the flag from false to true writes, so a burst of wake-ups costs
    // one system call.
    if (!_wakePending.exchange(true)) {
        eventfd_write(_wakeFd, 1);
    }
}

void EpollEventDispatcher::interrupt() {
    // Set before the wake-up, so that a loop woken by it finds the flag already there.
    _interrupted.store(true);
    wakeUp();
}

}  // namespace Zelbar::Backend::Server
