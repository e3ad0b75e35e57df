#include "Server/SocketThreads.h"

#include <algorithm>

namespace Zelbar::Backend::Server {

SocketThreads::SocketThreads(int count) {
    for (int i = 0; i < count; ++i) {
        auto thread = std::make_unique<QThread>();
        thread->setObjectName(QStringLiteral("sockets-%1").arg(i));
        thread->start();
        _threads.push_back(std::move(thread));
    }
}

SocketThreads::~SocketThreads() {
    Stop();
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
    for (const auto& thread : _threads) {
        thread->quit();
    }
    for (const auto& thread : _threads) {
        thread->wait();
    }
}

int SocketThreads::DefaultCount() {
    return std::clamp(QThread::idealThreadCount() - 1, 0, 4);
}

}  // namespace Zelbar::Backend::Server
