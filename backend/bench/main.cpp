// Load driver for the backend: write-to-snapshot latency and acknowledged writes per second.
//   zelbar_backend_load --server PATH/zelbar-backend [options]   starts a server of its own
//   zelbar_backend_load ws://127.0.0.1:PORT/ [options]           drives a running one
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHostAddress>
#include <algorithm>
#include <cstdio>

#include "BenchWire.h"
#include "LoadDriver.h"
#include "ServerUnderLoad.h"
#include "Store/Json.h"

namespace {

using namespace Zelbar::Backend::Bench;

// Text that is no number, or an absent option without a default, reads as 0 and is then raised to
// the lower bound: --writes abc gives 1.
int Option(const QCommandLineParser& parser, const char* name, int low, int high) {
    return std::clamp(parser.value(QString::fromLatin1(name)).toInt(), low, high);
}

bool IsLoopback(const QUrl& url) {
    return url.host() == u"localhost" || QHostAddress(url.host()).isLoopback();
}

// Takes the result by value, so the latencies can be sorted in place. Returns the exit code: an
// incomplete run prints only to stderr and gives 1, while a complete run with failed writes prints
// its figures and still gives 1.
int Report(const LoadOptions& options, LoadResult result) {
    auto& latencies = result.latenciesMs;
    if (!result.complete || latencies.empty()) {
        std::fprintf(stderr,
                     "the run did not complete in %d s (set-up %.1f s; %d writes acknowledged, "
                     "%d seen by their listeners)\n",
                     options.timeoutSeconds, result.setUpSeconds, result.acknowledgedWrites,
                     result.seenWrites);
        return 1;
    }
    std::sort(latencies.begin(), latencies.end());
    std::printf(
        "connections=%d pause_ms=%d writes=%d failed=%d p50=%.2fms p99=%.2fms max=%.2fms "
        "acknowledged_writes_per_second=%.0f\n",
        options.connections, options.pauseMs, result.acknowledgedWrites, result.failedWrites,
        Quantile(latencies, 0.5), Quantile(latencies, 0.99), latencies.back(),
        result.acknowledgedWrites / result.seconds);
    return result.failedWrites == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Backend load driver (loopback only)."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("url"),
                                 QStringLiteral("ws://127.0.0.1:PORT/ of a running server."),
                                 QStringLiteral("[url]"));
    parser.addOptions({
        {QStringLiteral("server"), QStringLiteral("Start this zelbar-backend instead."),
         QStringLiteral("PATH")},
        {QStringLiteral("connections"), QStringLiteral("Connections, two per pair (2..10000)."),
         QStringLiteral("N"), QStringLiteral("100")},
        {QStringLiteral("writes"), QStringLiteral("Writes per pair (1..10000)."),
         QStringLiteral("N"), QStringLiteral("20")},
        {QStringLiteral("pause-ms"),
         QStringLiteral("Mean pause before each write of a pair (0: none, saturating)."),
         QStringLiteral("MS"), QStringLiteral("0")},
        {QStringLiteral("rate"),
         QStringLiteral("Offered writes per second in all (1..1000000): sets --pause-ms so that "
                        "each pair writes its share."),
         QStringLiteral("W")},
        {QStringLiteral("threads"), QStringLiteral("Driver threads (1..64)."), QStringLiteral("N"),
         QStringLiteral("4")},
        {QStringLiteral("instances"),
         QStringLiteral("With --server and --store: instances on one database (1..16)."),
         QStringLiteral("N"), QStringLiteral("1")},
        ServerUnderLoad::SocketThreadsOption(),
        {QStringLiteral("store"), QStringLiteral("With --server: the instances' --store URL."),
         QStringLiteral("URL")},
    });
    parser.process(app);
    LoadOptions options;
    options.connections = Option(parser, "connections", 2, 10000);
    options.writesPerPair = Option(parser, "writes", 1, 10000);
    options.pauseMs = Option(parser, "pause-ms", 0, 10000);
    // Overrides --pause-ms when both are given.
    if (parser.isSet(QStringLiteral("rate"))) {
        // Each pair has one write in flight; a pause this long between them, plus the few ms a
        // write takes, offers about the rate asked.
        const int rate = Option(parser, "rate", 1, 1000000);
        // 100 connections are 50 pairs, so a rate of 500 gives 50 * 1000 / 500 = 100 ms. The lower
        // bound matters because a high rate divides down to 0, which would mean no pause at all.
        // The upper bound limits slow rates: 50 pairs asked for 1 write per second pause 10 s, not
        // 50, and offer about 5.
        options.pauseMs = std::clamp(options.connections / 2 * 1000 / rate, 1, 10000);
    }
    options.threads = Option(parser, "threads", 1, 64);

    std::vector<std::unique_ptr<ServerUnderLoad>> servers;
    std::vector<QUrl> urls;
    // --server takes precedence; a URL given beside it is ignored.
    if (parser.isSet(QStringLiteral("server"))) {
        // Several instances need a common database, so without --store the --instances option has
        // no effect.
        const int instances =
            parser.isSet(QStringLiteral("store")) ? Option(parser, "instances", 1, 16) : 1;
        auto settings = Zelbar::Backend::Store::Json::parse(ServerUnderLoad::DefaultSettings);
        ServerUnderLoad::ApplyOptions(parser, settings);
        if (parser.isSet(QStringLiteral("store"))) {
            settings["store"] = parser.value(QStringLiteral("store")).toStdString();
        }
        for (int i = 0; i < instances; ++i) {
            servers.push_back(
                std::make_unique<ServerUnderLoad>(parser.value(QStringLiteral("server")),
                                                  QByteArray::fromStdString(settings.dump())));
            // A server that did not come up adds an empty URL, which the check below turns into an
            // exit.
            urls.push_back(servers.back()->Start());
        }
    } else if (!parser.positionalArguments().isEmpty()) {
        urls.push_back(QUrl(parser.positionalArguments().first()));
    }
    // The empty list is tested by itself because any_of is false for it. This one check covers a
    // missing argument, a server that failed to start and a URL that is not on loopback, all with
    // exit code 2.
    if (urls.empty() || std::any_of(urls.begin(), urls.end(), [](const QUrl& url) {
            return !url.isValid() || !IsLoopback(url);
        })) {
        std::fprintf(stderr, "need --server PATH or a ws:// URL on loopback\n");
        return 2;
    }
    // Has no newline, so that Report's figures complete the same line.
    std::printf("instances=%zu ", urls.size());
    // The run ends before main returns, so the servers started above outlive the driver that uses
    // them.
    return Report(options, LoadDriver(urls, options).Run());
}
