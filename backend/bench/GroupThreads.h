#pragma once

#include <QMetaObject>
#include <QObject>
#include <QThread>
#include <atomic>
#include <memory>
#include <vector>

#include "Server/EpollEventDispatcher.h"

namespace Zelbar::Backend::Bench {

// A driver's groups of connections, each working on a thread of its own while the driver's
// thread only reads their counters. Each thread deletes its group on the way out.
template <class Group>
class GroupThreads {
public:
    GroupThreads() = default;
    GroupThreads(const GroupThreads&) = delete;
    GroupThreads& operator=(const GroupThreads&) = delete;
    ~GroupThreads() {
        for (auto& worker : _workers) {
            worker->quit();
            worker->wait();
        }
    }

    // Moves the group to a new thread and opens it there. The thread waits on epoll, as the
    // server's do: with poll() a driver thread's thousands of sockets made the driver, not the
    // server, the slowest part of what was measured.
    void Start(Group* group) {
        auto worker = std::make_unique<QThread>();
        worker->setEventDispatcher(new Server::EpollEventDispatcher);
        group->moveToThread(worker.get());
        QObject::connect(worker.get(), &QThread::finished, group, &QObject::deleteLater);
        worker->start();
        QMetaObject::invokeMethod(group, &Group::Open);
        _groups.push_back(group);
        _workers.push_back(std::move(worker));
    }

    int Total(std::atomic<int> Group::*counter) const {
        int sum = 0;
        for (auto* group : _groups) {
            sum += (group->*counter).load();
        }
        return sum;
    }

    const std::vector<Group*>& Groups() const { return _groups; }

private:
    std::vector<Group*> _groups;
    std::vector<std::unique_ptr<QThread>> _workers;
};

}  // namespace Zelbar::Backend::Bench
