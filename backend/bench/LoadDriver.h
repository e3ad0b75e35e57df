#pragma once

#include <QUrl>
#include <vector>

namespace Zelbar::Backend::Bench {

struct LoadOptions {
    int connections = 100;  // two per pair
    int writesPerPair = 20;
    int threads = 4;  // driver threads; one alone could not keep up with 1 000 connections
    int pauseMs = 0;  // mean pause between a write's reply and the pair's next write
    int timeoutSeconds = 120;
};

struct LoadResult {
    std::vector<double> latenciesMs;  // write sent -> the listener's snapshot of it
    int acknowledgedWrites = 0;
    int seenWrites = 0;
    double setUpSeconds = 0;  // until every listener had its first snapshot
    int failedWrites = 0;
    double seconds = 0;  // from the first write to the last snapshot
    bool complete = false;
};

// Drives running servers: pairs of connections signed in as one player; one listens to the
// player's document, the other updates it, each write after the previous one's reply. With
// several instances, a pair's listener is on the instance after its writer's.
class LoadDriver {
public:
    LoadDriver(std::vector<QUrl> urls, LoadOptions options)
        : _urls(std::move(urls)), _options(options) {}

    LoadResult Run();

private:
    std::vector<QUrl> _urls;
    LoadOptions _options;
};

}  // namespace Zelbar::Backend::Bench
