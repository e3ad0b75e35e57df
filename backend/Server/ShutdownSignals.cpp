/*
 * A signal is carried into the event loop in three steps. Handle writes one byte to Sockets[0],
 * the notifier watching Sockets[1] wakes the loop, and the lambda reads the byte and emits
 * ShutdownRequested. The pair is file-wide because a signal handler is given no object pointer, so
 * one instance at a time can use it.
 */
#include "Server/ShutdownSignals.h"

#include <sys/socket.h>
#include <unistd.h>
#include <csignal>
#include <stdexcept>

namespace Zelbar::Backend::Server {

namespace {
int Sockets[2] = {-1, -1};
}

ShutdownSignals::ShutdownSignals(QObject* parent) : QObject(parent) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, Sockets) != 0) {
        throw std::runtime_error("cannot create the signal socket pair");
    }
    _notifier = std::make_unique<QSocketNotifier>(Sockets[1], QSocketNotifier::Read);
    connect(_notifier.get(), &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        [[maybe_unused]] const auto n = ::read(Sockets[1], &byte, 1);
        emit ShutdownRequested();
    });
    // Installed last, so the pair and its notifier exist before a signal can reach Handle.
    struct sigaction action {};
    action.sa_handler = &ShutdownSignals::Handle;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

ShutdownSignals::~ShutdownSignals() {
    // Default handling returns before the descriptors Handle writes to are closed.
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    _notifier.reset();
    ::close(Sockets[0]);
    ::close(Sockets[1]);
}

void ShutdownSignals::Handle(int) {
    const char byte = 1;
    [[maybe_unused]] const auto n = ::write(Sockets[0], &byte, 1);
}

}  // namespace Zelbar::Backend::Server
