// Load driver: `zelbar_backend_load ws://127.0.0.1:PORT/ [CONNECTIONS [WRITES_PER_PAIR]]`
// against a running server. Prints write-to-snapshot latency and acknowledged writes per second.
#include <QCoreApplication>
#include <algorithm>
#include <cstdio>

#include "LoadDriver.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const auto arguments = QCoreApplication::arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: zelbar_backend_load URL [CONNECTIONS [WRITES_PER_PAIR]]\n");
        return 2;
    }
    const int connections = arguments.size() > 2 ? arguments[2].toInt() : 100;
    const int writes = arguments.size() > 3 ? arguments[3].toInt() : 20;
    Zelbar::Backend::Bench::LoadDriver driver(QUrl(arguments[1]), connections, writes);
    auto result = driver.Run();
    auto& latencies = result.latenciesMs;
    if (latencies.empty()) {
        std::fprintf(stderr, "no snapshots arrived\n");
        return 1;
    }
    std::sort(latencies.begin(), latencies.end());
    const auto at = [&](double q) { return latencies[std::size_t(q * (latencies.size() - 1))]; };
    std::printf(
        "connections=%d writes=%d snapshots=%zu p50=%.2fms p99=%.2fms "
        "acknowledged_writes_per_second=%.0f\n",
        connections, result.acknowledgedWrites, latencies.size(), at(0.5), at(0.99),
        result.acknowledgedWrites / result.seconds);
    return 0;
}
