#pragma once

#include <QUrl>
#include <vector>

namespace Zelbar::Backend::Bench {

struct MatchTrafficOptions {
    int matches = 500;       // two connections each
    int threads = 4;         // driver threads of this process
    int intervalMs = 5000;   // mean pause between a reply and the player's next call
    int instanceOffset = 0;  // the first thread's creators go to urls[offset % urls]
    int setUpSeconds = 600;  // gives up when the matches are not all set up by then
};

// One driver process's share of the connections benchmark, on its own threads; the process's
// standard input and output carry the steps ("ready", "go", "stop", "result") so that a parent
// can run several such processes, each under its own open-file limit, in step.
class MatchTraffic {
public:
    MatchTraffic(std::vector<QUrl> urls, MatchTrafficOptions options)
        : _urls(std::move(urls)), _options(options) {}

    // Prints "ready READY FAILED SECONDS" once every match is set up (or set-up timed out),
    // measures from a "go" line to a "stop" line, then prints
    // "result CALLS FAILED" and a line of the latencies in microseconds. 0 when it completed.
    int Run();

private:
    std::vector<QUrl> _urls;
    MatchTrafficOptions _options;
};

}  // namespace Zelbar::Backend::Bench
