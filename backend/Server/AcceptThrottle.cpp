/*
 * Switches a listening server between accepting and paused. OnConnectionWaiting probes for a free
 * descriptor whenever a connection waits; if there is none, it turns off the server's accepting
 * and its own notifier and starts the timer. Retry then probes until one is free and turns both
 * back on.
 */
#include "Server/AcceptThrottle.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDebug>
#include <algorithm>

namespace Zelbar::Backend::Server {

namespace {
constexpr std::chrono::milliseconds FirstPause{50};
constexpr std::chrono::milliseconds LongestPause{1000};
constexpr qint64 NoteIntervalMs = 60'000;
}  // namespace

AcceptThrottle::AcceptThrottle(QTcpServer& server) : QObject(&server), _server(server) {
    _retry.setSingleShot(true);
    connect(&_retry, &QTimer::timeout, this, &AcceptThrottle::Retry);
    // The server must already be listening here, as the duplicate is made from its descriptor. If
    // that fails, there is no notifier and the throttle stays idle.
    _watched = ::fcntl(static_cast<int>(server.socketDescriptor()), F_DUPFD_CLOEXEC, 0);
    if (_watched < 0) {
        qWarning() << "cannot watch the listening socket; accept failures are not throttled";
        return;
    }
    _notifier = std::make_unique<QSocketNotifier>(_watched, QSocketNotifier::Read);
    connect(_notifier.get(), &QSocketNotifier::activated, this,
            &AcceptThrottle::OnConnectionWaiting);
}

AcceptThrottle::~AcceptThrottle() {
    // The notifier goes first, so it never watches a closed descriptor, whose number the system
    // may give to another file.
    _notifier.reset();
    if (_watched >= 0) {
        ::close(_watched);
    }
}

bool AcceptThrottle::DescriptorAvailable() {
    // Opening a file needs a free descriptor just as accepting does, and it is given back at once.
    const int probe = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (probe < 0) {
        return false;
    }
    ::close(probe);
    return true;
}

// A connection waits: normally Qt accepts it in the same turn of the event loop.
void AcceptThrottle::OnConnectionWaiting() {
    if (DescriptorAvailable()) {
        return;
    }
    _server.pauseAccepting();
    // Left enabled, it would fire on each turn, since the connection is still waiting.
    _notifier->setEnabled(false);
    if (!_lastNote.isValid() || _lastNote.elapsed() > NoteIntervalMs) {
        qWarning() << "cannot accept connections: the process is out of file descriptors;"
                      " pausing and retrying";
        _noted = true;
        _lastNote.start();
    }
    _pause = FirstPause;
    _retry.start(_pause);
}

void AcceptThrottle::Retry() {
    if (!DescriptorAvailable()) {
        // Starting from 50 ms, the pause grows to 100, 200, 400 and 800, then stays at 1000, as
        // 1600 is over the cap.
        _pause = std::min(_pause * 2, LongestPause);
        _retry.start(_pause);
        return;
    }
    if (_noted) {
        qWarning() << "accepting connections again";
        _noted = false;
    }
    _notifier->setEnabled(true);
    _server.resumeAccepting();
}

}  // namespace Zelbar::Backend::Server
