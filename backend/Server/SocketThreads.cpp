/*
 * Runs a fixed set of event-loop threads and deals channels out to them in turn. Adopt only queues
 * a channel; a zero-interval timer then starts the whole batch through HandOver and Next. Stop,
 * which the destructor also calls, empties that queue, drains the threads and joins them.
 */
#include "Server/SocketThreads.h"

#include <QCoreApplication>
#include <algorithm>
#include <utility>

#include "Server/EpollEventDispatcher.h"

namespace Zelbar::Backend::Server {

SocketThreads::SocketThreads(int count) {
    _handOver.setSingleShot(true);
    _handOver.setInterval(0);
    _handOver.callOnTimeout([this] { HandOver(); });
    for (int i = 0; i < count; ++i) {
        auto thread = std::make_unique<QThread>();
        thread->setObjectName(QStringLiteral("sockets-%1").arg(i));
        // Set before start(), as Qt takes no other dispatcher once a thread has one.
        thread->setEventDispatcher(new EpollEventDispatcher);
        thread->start();
        auto anchor = std::make_unique<QObject>();
        anchor->moveToThread(thread.get());
        _anchors.push_back(std::move(anchor));
        _threads.push_back(std::move(thread));
    }
}

SocketThreads::~SocketThreads() {
    Stop();
}

void SocketThreads::Adopt(Protocol::SocketChannel* channel) {
    if (_threads.empty()) {
        channel->StartOn(nullptr);
        return;
    }
    _waiting.emplace_back(channel);
    if (!_handOver.isActive()) {
        _handOver.start();
    }
}

void SocketThreads::HandOver() {
    // The member is emptied first, so a channel adopted while these start joins a new batch.
    for (const auto& channel : std::exchange(_waiting, {})) {
        if (channel) {  // closed meanwhile
            channel->StartOn(Next());
        }
    }
}

QThread* SocketThreads::Next() {
    if (_threads.empty()) {
        return nullptr;
    }
    auto* thread = _threads[_next].get();
    _next = (_next + 1) % _threads.size();
    return thread;
}

void SocketThreads::Stop() {
    if (_anchors.empty()) {
        return;  // stopped already
    }
    _handOver.stop();
    _waiting.clear();  // they stay on the store's thread
    for (std::size_t i = 0; i < _threads.size(); ++i) {
        if (_threads[i]->isRunning()) {
            // The empty call queues behind what was posted earlier, so its return means that work
            // has run.
            QMetaObject::invokeMethod(
                _anchors[i].get(), [] {}, Qt::BlockingQueuedConnection);
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const auto& thread : _threads) {
        thread->quit();
    }
    for (const auto& thread : _threads) {
        thread->wait();
    }
    _anchors.clear();
}

int SocketThreads::DefaultCount() {
    // Eight cores give 4, two give 1.
    return std::clamp(QThread::idealThreadCount() - 1, 0, 4);
}

}  // namespace Zelbar::Backend::Server
