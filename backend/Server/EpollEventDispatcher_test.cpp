/*
 * Runs the dispatcher on real threads with real sockets and timers, and judges it by what the
 * handlers record. Tests build their objects on the loop thread through EpollThread::Run, which
 * blocks until the work is done, then watch atomics or the Log from the test thread with WaitFor.
 * Objects handed to Own are destroyed on the loop thread while its loop still runs. That something
 * does not happen is checked by sleeping briefly and comparing counts.
 */
#include "Server/EpollEventDispatcher.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Zelbar::Backend::Server {
namespace {

using namespace std::chrono_literals;

// A thread whose loop is the epoll dispatcher, and a way to run code on it.
class EpollThread {
public:
    EpollThread() {
        _thread.setEventDispatcher(new EpollEventDispatcher);
        _thread.start();
        // From here on, calls queued to _context run on the new thread. An object can only be
        // pushed away by the thread it lives in, so this happens in the constructor.
        _context.moveToThread(&_thread);
    }
    ~EpollThread() {
        // Timers and notifiers must be destroyed on their own thread. This comes before quit(),
        // because a blocking call to a loop that has ended would never return.
        Run([this] { _owned.clear(); });
        _thread.quit();
        _thread.wait();
    }

    // Runs `work` on the thread and waits for it.
    void Run(const std::function<void()>& work) {
        // Blocking lets `work` capture the caller's locals by reference, and makes pointers it
        // assigns readable once Run returns. Called from the loop thread itself it would deadlock.
        QMetaObject::invokeMethod(&_context, work, Qt::BlockingQueuedConnection);
    }

    // Keeps `object`, made on the thread, until the thread ends.
    template <class T>
    T* Own(T* object) {
        // The vector has no lock, so call this only from work passed to Run.
        _owned.emplace_back(object);
        return object;
    }

    QThread& Thread() { return _thread; }

private:
    QThread _thread;
    QObject _context;
    std::vector<std::unique_ptr<QObject>> _owned;
};

bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = 5s) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < limit.count()) {
        QThread::msleep(2);
    }
    // Asked once more after the limit, so a condition met during the last sleep still counts.
    return done();
}

// Declared before the thread, so that its notifiers go before the sockets close.
struct SocketPair {
    SocketPair() { EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0); }
    ~SocketPair() {
        ::close(ends[0]);
        ::close(ends[1]);
    }
    int ends[2] = {-1, -1};
};

// Handlers add entries on the loop thread while the test thread reads them, hence the lock and the
// copy returned by Entries.
class Log {
public:
    void Add(const std::string& entry) {
        std::lock_guard lock(_mutex);
        _entries.push_back(entry);
    }
    std::vector<std::string> Entries() {
        std::lock_guard lock(_mutex);
        return _entries;
    }

private:
    std::mutex _mutex;
    std::vector<std::string> _entries;
};

TEST(EpollEventDispatcherTest, TimersFireByDeadlineRepeatAndStopWhenKilledFromAnotherHandler) {
    EpollThread thread;
    Log log;
    std::atomic<int> repeats{0};
    thread.Run([&] {
        auto* repeating = thread.Own(new QTimer);
        repeating->setInterval(5);
        QObject::connect(repeating, &QTimer::timeout, [&] { ++repeats; });
        repeating->start();
        // Started out of deadline order, so the expected log proves sorting by deadline and not by
        // registration.
        for (const auto& [ms, name] : std::vector<std::pair<int, std::string>>{
                 {60, "third"}, {20, "first"}, {40, "second"}}) {
            QTimer::singleShot(ms, thread.Own(new QObject), [&log, name = name] { log.Add(name); });
        }
        auto* stopper = thread.Own(new QTimer);
        stopper->setSingleShot(true);
        stopper->setInterval(80);
        // `repeating` is captured by value, since the local pointer is gone when this runs 80 ms
        // later.
        QObject::connect(stopper, &QTimer::timeout, [&, repeating] {
            repeating->stop();
            log.Add("stopped");
        });
        stopper->start();
    });
    // The fourth entry is written after the repeating timer was stopped, so the count read below
    // is final.
    ASSERT_TRUE(WaitFor([&] { return log.Entries().size() == 4; }));
    EXPECT_EQ(log.Entries(), (std::vector<std::string>{"first", "second", "third", "stopped"}));
    const int atStop = repeats.load();
    // About 16 firings fit into 80 ms at 5 ms each; asking for 5 leaves room for a slow machine.
    EXPECT_GE(atStop, 5);
    QThread::msleep(50);
    EXPECT_EQ(repeats.load(), atStop) << "a stopped timer fired again";
}

TEST(EpollEventDispatcherTest, ARunningTimerKeepsFiringAfterItsObjectMovesToAnotherThread) {
    EpollThread from;
    EpollThread to;
    std::atomic<int> fired{0};
    std::atomic<QThread*> firedOn{nullptr};
    QTimer* timer = nullptr;
    from.Run([&] {
        timer = new QTimer;
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, [&] {
            ++fired;
            firedOn = QThread::currentThread();
        });
        timer->start();
    });
    ASSERT_TRUE(WaitFor([&] { return fired.load() > 0; }));
    // Must run on the thread the timer lives in. Qt stops the active timer there and restarts it
    // on the target thread, so both dispatchers take part.
    from.Run([&] { timer->moveToThread(&to.Thread()); });
    // Owned by the second thread only after the move, so that it is destroyed where it now lives.
    to.Run([&] { to.Own(timer); });
    const int before = fired.load();
    // Counted from after the move, so these firings come from the new thread's loop.
    ASSERT_TRUE(WaitFor([&] { return fired.load() > before + 3; }));
    EXPECT_EQ(firedOn.load(), &to.Thread());
}

TEST(EpollEventDispatcherTest, AReadNotifierFiresWhileDataWaitsAndNotWhileDisabled) {
    SocketPair sockets;
    const int* pair = sockets.ends;
    EpollThread thread;
    std::atomic<int> reads{0};
    QSocketNotifier* notifier = nullptr;
    thread.Run([&] {
        notifier = thread.Own(new QSocketNotifier(pair[0], QSocketNotifier::Read));
        QObject::connect(notifier, &QSocketNotifier::activated, [&] {
            char byte = 0;
            if (::read(pair[0], &byte, 1) == 1) {
                ++reads;
            }
        });
    });
    ASSERT_EQ(::write(pair[1], "abc", 3), 3);
    // Level-triggered, as Qt's own: one byte read per activation, all three arrive.
    ASSERT_TRUE(WaitFor([&] { return reads.load() == 3; }));

    thread.Run([&] { notifier->setEnabled(false); });
    ASSERT_EQ(::write(pair[1], "d", 1), 1);
    QThread::msleep(50);
    EXPECT_EQ(reads.load(), 3) << "a disabled notifier was told";
    // The byte "d" is still in the kernel's buffer, so enabling must report it without any new
    // data arriving.
    thread.Run([&] { notifier->setEnabled(true); });
    EXPECT_TRUE(WaitFor([&] { return reads.load() == 4; }));
}

TEST(EpollEventDispatcherTest, AWriteNotifierAndAReadNotifierOnOneSocketAreToldApart) {
    SocketPair sockets;
    const int* pair = sockets.ends;
    EpollThread thread;
    std::atomic<int> writable{0};
    std::atomic<int> readable{0};
    thread.Run([&] {
        auto* write = thread.Own(new QSocketNotifier(pair[0], QSocketNotifier::Write));
        QObject::connect(write, &QSocketNotifier::activated, [&, write] {
            ++writable;
            // An idle socket stays writable, so a level-triggered notifier left enabled would fire
            // on each pass of the loop.
            write->setEnabled(false);
        });
        auto* read = thread.Own(new QSocketNotifier(pair[0], QSocketNotifier::Read));
        QObject::connect(read, &QSocketNotifier::activated, [&, read] {
            ++readable;
            read->setEnabled(false);
        });
    });
    ASSERT_TRUE(WaitFor([&] { return writable.load() == 1; }));
    QThread::msleep(30);
    EXPECT_EQ(readable.load(), 0) << "nothing was sent, yet the read notifier was told";
    // The write notifier is off by now; turning it off must have left the read interest on the
    // same descriptor in place.
    ASSERT_EQ(::write(pair[1], "x", 1), 1);
    EXPECT_TRUE(WaitFor([&] { return readable.load() == 1; }));
    EXPECT_EQ(writable.load(), 1);
}

TEST(EpollEventDispatcherTest, EventsPostedFromOtherThreadsWakeALoopThatWaitsWithoutTimers) {
    EpollThread thread;
    QObject* target = nullptr;
    // The loop has no timer or socket notifier to end its wait, so delivery depends on the wake-up
    // alone.
    thread.Run([&] { target = thread.Own(new QObject); });
    std::atomic<int> delivered{0};
    std::vector<std::unique_ptr<QThread>> posters;
    for (int i = 0; i < 4; ++i) {
        posters.emplace_back(QThread::create([&] {
            for (int n = 0; n < 250; ++n) {
                QMetaObject::invokeMethod(
                    target, [&] { ++delivered; }, Qt::QueuedConnection);
            }
        }));
        posters.back()->start();
    }
    // A QThread must not be destroyed while it runs.
    for (auto& poster : posters) {
        poster->wait();
    }
    // Four posters times 250 calls. A lost wake-up could leave the count short until the limit
    // passes.
    EXPECT_TRUE(WaitFor([&] { return delivered.load() == 1000; }));
}

}  // namespace
}  // namespace Zelbar::Backend::Server
