/*
 * Runs the paired write benchmark from the calling thread. The pairs are spread over groups, each
 * on its own thread, and this side polls their counters through two phases: every listener has its
 * first snapshot, then every pair has finished its writes. One clock and one deadline cover both
 * phases. After a timeout the counters are still reported, but no latencies.
 */
#include "LoadDriver.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QThread>
#include <algorithm>
#include <memory>

#include "GroupThreads.h"
#include "PairGroup.h"

namespace Zelbar::Backend::Bench {

namespace {
// The driver thread only watches counters; the groups do the work on their own threads.
bool WaitUntil(const std::function<bool()>& condition, const QElapsedTimer& clock,
               qint64 deadlineMs) {
    // The condition comes first, so a phase that is done is never reported as timed out.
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
    // At least one thread per instance, so that each gets writers, but no more threads than pairs:
    // 4 threads, 2 instances and 3 pairs give 3.
    const int threads = std::clamp(std::max(_options.threads, instances), 1, std::max(pairs, 1));
    GroupThreads<PairGroup> groups;
    for (int t = 0; t < threads; ++t) {
        // 50 pairs on 4 threads are shared as 13, 13, 12 and 12.
        const int share = pairs / threads + (t < pairs % threads ? 1 : 0);
        groups.Start(new PairGroup(_urls[t % instances], _urls[(t + 1) % instances], share,
                                   _options.writesPerPair, _options.pauseMs));
    }
    QElapsedTimer clock;
    clock.start();
    const qint64 deadline = _options.timeoutSeconds * 1000LL;
    LoadResult result;
    const bool listening =
        WaitUntil([&] { return groups.Total(&PairGroup::listening) == pairs; }, clock, deadline);
    result.setUpSeconds = static_cast<double>(clock.elapsed()) / 1e3;
    if (listening) {
        QElapsedTimer writing;
        writing.start();
        for (auto* group : groups.Groups()) {
            // Queued to the group's own thread, where its sockets and timers live.
            QMetaObject::invokeMethod(group, &PairGroup::StartWriting);
        }
        result.complete =
            WaitUntil([&] { return groups.Total(&PairGroup::finished) == pairs; }, clock, deadline);
        result.seconds = static_cast<double>(writing.nsecsElapsed()) / 1e9;
    }
    result.acknowledgedWrites = groups.Total(&PairGroup::acknowledged);
    result.seenWrites = groups.Total(&PairGroup::seen);
    result.failedWrites = groups.Total(&PairGroup::failed);
    // Once every pair has finished, no group touches its latencies again.
    if (result.complete) {
        for (auto* group : groups.Groups()) {
            result.latenciesMs.insert(result.latenciesMs.end(), group->latenciesMs.begin(),
                                      group->latenciesMs.end());
        }
    }
    return result;
}

}  // namespace Zelbar::Backend::Bench
