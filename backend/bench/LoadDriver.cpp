#include "LoadDriver.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QThread>
#include <algorithm>
#include <memory>

#include "PairGroup.h"

namespace Zelbar::Backend::Bench {

namespace {
// The driver thread only watches counters; the groups do the work on their own threads.
bool WaitUntil(const std::function<bool()>& condition, const QElapsedTimer& clock,
               qint64 deadlineMs) {
    while (!condition()) {
        if (clock.elapsed() > deadlineMs) {
            return false;
        }
        QThread::msleep(2);
    }
    return true;
}
}  // namespace

LoadResult LoadDriver::Run() {
    const int pairs = _options.connections / 2;
    const int instances = static_cast<int>(_urls.size());
    const int threads = std::clamp(std::max(_options.threads, instances), 1, std::max(pairs, 1));
    std::vector<std::unique_ptr<QThread>> workers;
    std::vector<PairGroup*> groups;
    for (int t = 0; t < threads; ++t) {
        const int share = pairs / threads + (t < pairs % threads ? 1 : 0);
        auto* group = new PairGroup(_urls[t % instances], _urls[(t + 1) % instances], share,
                                    _options.writesPerPair, _options.pauseMs);
        auto worker = std::make_unique<QThread>();
        group->moveToThread(worker.get());
        QObject::connect(worker.get(), &QThread::finished, group, &QObject::deleteLater);
        worker->start();
        QMetaObject::invokeMethod(group, &PairGroup::Open);
        groups.push_back(group);
        workers.push_back(std::move(worker));
    }
    const auto total = [&](std::atomic<int> PairGroup::*counter) {
        int sum = 0;
        for (auto* group : groups) {
            sum += (group->*counter).load();
        }
        return sum;
    };
    QElapsedTimer clock;
    clock.start();
    const qint64 deadline = _options.timeoutSeconds * 1000LL;
    LoadResult result;
    if (WaitUntil([&] { return total(&PairGroup::listening) == pairs; }, clock, deadline)) {
        QElapsedTimer writing;
        writing.start();
        for (auto* group : groups) {
            QMetaObject::invokeMethod(group, &PairGroup::StartWriting);
        }
        result.complete =
            WaitUntil([&] { return total(&PairGroup::finished) == pairs; }, clock, deadline);
        result.seconds = writing.nsecsElapsed() / 1e9;
    }
    result.acknowledgedWrites = total(&PairGroup::acknowledged);
    result.failedWrites = total(&PairGroup::failed);
    // Once every pair has finished, no group touches its latencies again.
    if (result.complete) {
        for (auto* group : groups) {
            result.latenciesMs.insert(result.latenciesMs.end(), group->latenciesMs.begin(),
                                      group->latenciesMs.end());
        }
    }
    for (auto& worker : workers) {
        worker->quit();  // deletes its group on the way out
        worker->wait();
    }
    return result;
}

}  // namespace Zelbar::Backend::Bench
