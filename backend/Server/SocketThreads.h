#pragma once

#include <QThread>
#include <memory>
#include <vector>

namespace Zelbar::Backend::Server {

// The threads that poll the clients' sockets, frame and write their messages, and run their
// keepalive timers, so that the store's thread polls only a handful of descriptors. With none,
// the sockets stay on the store's thread.
class SocketThreads {
public:
    explicit SocketThreads(int count);
    ~SocketThreads();
    SocketThreads(const SocketThreads&) = delete;
    SocketThreads& operator=(const SocketThreads&) = delete;

    // The thread for the next connection, in turn; null when there are none.
    QThread* Next();
    // Lets each thread run what was posted to it (the channels' retirements among it), then
    // deletes what they handed back and joins them.
    void Stop();

    // One thread per core beyond the store's, at most four; none on a single core.
    static int DefaultCount();

private:
    std::vector<std::unique_ptr<QThread>> _threads;
    std::vector<std::unique_ptr<QObject>> _anchors;  // one living in each thread
    std::size_t _next = 0;
};

}  // namespace Zelbar::Backend::Server
