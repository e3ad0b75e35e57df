#pragma once

#include <QPointer>
#include <QThread>
#include <QTimer>
#include <memory>
#include <vector>

#include "Protocol/SocketChannel.h"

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

    // Starts the channel on the next thread, in turn, once this turn of the store's loop is
    // over, together with the others accepted in it: Qt queues a read of each upgraded socket
    // here that must run first, and moving an object walks every event queued on this thread,
    // thousands of them when clients reconnect together. Started at once when there are none.
    void Adopt(Protocol::SocketChannel* channel);
    // Lets each thread run what was posted to it (the channels' retirements among it), then
    // deletes what they handed back and joins them.
    void Stop();

    // One thread per core beyond the store's, at most four; none on a single core.
    static int DefaultCount();

private:
    QThread* Next();
    void HandOver();

    std::vector<std::unique_ptr<QThread>> _threads;
    std::vector<QPointer<Protocol::SocketChannel>> _waiting;
    QTimer _handOver;
    std::vector<std::unique_ptr<QObject>> _anchors;  // one living in each thread
    std::size_t _next = 0;
};

}  // namespace Zelbar::Backend::Server
