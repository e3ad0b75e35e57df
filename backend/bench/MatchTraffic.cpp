/*
 * Runs a share of the matches and keeps in step with a parent process through standard input and
 * output. It sets the matches up on several threads, reports readiness, waits for a line that
 * starts the measurement and another that ends it, then prints the latencies. The groups keep
 * calling throughout; the steps only mark which replies are counted.
 */
#include "MatchTraffic.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "GroupThreads.h"
#include "MatchGroup.h"

namespace Zelbar::Backend::Bench {

namespace {
// At the end of the input this returns an empty line, which does not start a measurement but does
// end a running one.
std::string NextLine() {
    std::string line;
    std::getline(std::cin, line);
    return line;
}
}  // namespace

int MatchTraffic::Run() {
    const int instances = static_cast<int>(_urls.size());
    const int threads = std::clamp(_options.threads, 1, std::max(_options.matches, 1));
    GroupThreads<MatchGroup> groups;
    for (int t = 0; t < threads; ++t) {
        const int share = _options.matches / threads + (t < _options.matches % threads ? 1 : 0);
        // With 3 instances and an offset of 1, the first thread's creators use instance 1 and its
        // joiners instance 2; the third thread's use 0 and 1.
        const int first = (_options.instanceOffset + t) % instances;
        groups.Start(new MatchGroup(_urls[first], _urls[(first + 1) % instances], share,
                                    _options.intervalMs));
    }
    QElapsedTimer clock;
    clock.start();
    // Lost matches count as settled, so that one failed set-up does not hold the loop until the
    // timeout.
    while (groups.Total(&MatchGroup::ready) + groups.Total(&MatchGroup::lost) < _options.matches &&
           clock.elapsed() < _options.setUpSeconds * 1000LL) {
        QThread::msleep(20);
    }
    const int ready = groups.Total(&MatchGroup::ready);
    std::printf("ready %d %d %.1f\n", ready, groups.Total(&MatchGroup::failed),
                clock.elapsed() / 1e3);
    // Output to a pipe is buffered, and without the flush the parent could wait for this line
    // while this process waits for its answer.
    std::fflush(stdout);
    int code = ready == _options.matches ? 0 : 1;
    if (NextLine() == "go") {
        for (auto* group : groups.Groups()) {
            QMetaObject::invokeMethod(group, &MatchGroup::StartMeasuring);
        }
        // Failures from set-up are subtracted below, so the result holds only those since this
        // point.
        const int failedBefore = groups.Total(&MatchGroup::failed);
        NextLine();  // "stop", or the end of the input
        std::vector<double> latencies;
        for (auto* group : groups.Groups()) {
            const auto taken = group->TakeLatencies();
            latencies.insert(latencies.end(), taken.begin(), taken.end());
        }
        std::printf("result %zu %d\n", latencies.size(),
                    groups.Total(&MatchGroup::failed) - failedBefore);
        for (const double ms : latencies) {
            std::printf("%lld ", static_cast<long long>(ms * 1000));
        }
        std::printf("\n");
        std::fflush(stdout);
    } else {
        code = 1;
    }
    return code;
}

}  // namespace Zelbar::Backend::Bench
