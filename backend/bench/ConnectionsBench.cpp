// Many connections, each a player in a match sending the match's liveness calls: the latency
// of those calls and the servers' memory per connection.
//   zelbar_connections_bench --server PATH/zelbar-backend [--store URL --instances N] [options]
//   zelbar_connections_bench ws://127.0.0.1:PORT/ [more URLs] [options]
// One process may hold only so many sockets (ulimit -n), so the connections are spread over
// child driver processes (this program again, with --child) that run in step.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "BenchWire.h"
#include "MatchTraffic.h"
#include "ServerUnderLoad.h"
#include "Store/Json.h"

namespace {

using namespace Zelbar::Backend::Bench;

// Sockets one driver process opens, well below the usual limit of 20 000 open files.
constexpr int ConnectionsPerProcess = 8000;

// Text that is not a number reads as 0 and then takes the lower bound. A value out of range is
// moved to the nearer bound, not refused: "--connections 1" gives 2 and "--threads abc" gives 1.
int Option(const QCommandLineParser& parser, const char* name, int low, int high) {
    return std::clamp(parser.value(QString::fromLatin1(name)).toInt(), low, high);
}

// The host has to be "localhost" or a literal loopback address. No name is looked up: any other
// name makes a null QHostAddress, which is not loopback.
bool IsLoopback(const QUrl& url) {
    return url.isValid() && (url.host() == u"localhost" || QHostAddress(url.host()).isLoopback());
}

// Resident memory of a process in bytes, from /proc; 0 when unknown.
double ResidentBytes(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    // Read whole, since files under /proc report a size of 0 and their length is known only by
    // reading them.
    for (const auto& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            // "VmRSS:     5120 kB" loses its six-character label and the padding, then its unit:
            // 5120 * 1024 = 5242880 bytes.
            return line.mid(6).trimmed().split(' ').first().toDouble() * 1024;
        }
    }
    // A process that has exited but was not reaped yet still has a status file, without this line.
    return 0;
}

// A server whose memory cannot be read adds 0. For servers given by URL the list is empty and so
// the sum is 0.
double TotalResident(const std::vector<std::unique_ptr<ServerUnderLoad>>& servers) {
    double sum = 0;
    for (const auto& server : servers) {
        sum += ResidentBytes(server->Pid());
    }
    return sum;
}

// The next line from a driver process without its line end, or an empty array when the child ended
// or stayed silent for timeoutMs. The limit holds for each wait, not for the whole line, so a long
// line arriving in pieces may take longer. Callers check the number of fields, as failure and an
// empty line look the same.
QByteArray ReadLine(QProcess& child, int timeoutMs) {
    // Tested before waiting: the line may already be in the buffer, and waitForReadyRead only
    // reports new data.
    while (!child.canReadLine()) {
        if (!child.waitForReadyRead(timeoutMs)) {
            return {};
        }
    }
    return child.readLine().trimmed();
}

// QProcess can be neither copied nor moved, so it is held by pointer to let the vector of runs
// grow.
struct ChildRun {
    std::unique_ptr<QProcess> process;
    int matches = 0;
};

// One driver process. It returns 2 for bad URLs, otherwise what MatchTraffic::Run returns, which
// becomes the exit code.
int RunChild(const QCommandLineParser& parser) {
    std::vector<QUrl> urls;
    // Undoes the join of StartChildren. An empty value still splits into one empty string, whose
    // QUrl is not valid and fails the loopback test below.
    for (const auto& url : parser.value(QStringLiteral("urls")).split(u',')) {
        urls.emplace_back(url);
    }
    if (urls.empty() || !std::all_of(urls.begin(), urls.end(), IsLoopback)) {
        std::fprintf(stderr, "need --urls of servers on loopback\n");
        return 2;
    }
    // The parent hands on threads, interval-ms and setup-seconds as they were typed, so their
    // ranges are applied here.
    MatchTrafficOptions options;
    options.matches = Option(parser, "matches", 1, 50000);
    options.threads = Option(parser, "threads", 1, 64);
    options.intervalMs = Option(parser, "interval-ms", 100, 60000);
    options.instanceOffset = Option(parser, "offset", 0, 1000);
    options.setUpSeconds = Option(parser, "setup-seconds", 10, 3600);
    return MatchTraffic(urls, options).Run();
}

// Starts the driver processes without waiting for them, so they all set up their matches at the
// same time.
std::vector<ChildRun> StartChildren(const QCommandLineParser& parser, const QStringList& urls,
                                    int matches, int processes) {
    std::vector<ChildRun> children;
    for (int i = 0; i < processes; ++i) {
        ChildRun child;
        // The remainder goes to the first children, one match each: 10001 matches over 3 processes
        // give 3334, 3334 and 3333.
        child.matches = matches / processes + (i < matches % processes ? 1 : 0);
        child.process = std::make_unique<QProcess>();
        // The child's standard output carries the step lines and is read here; its warnings go
        // straight to this program's standard error.
        child.process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The child's index is its offset, so with several instances the processes do not all
        // begin with the same one.
        child.process->start(
            QCoreApplication::applicationFilePath(),
            {QStringLiteral("--child"), QStringLiteral("--urls"), urls.join(u','),
             QStringLiteral("--matches"), QString::number(child.matches),
             QStringLiteral("--offset"), QString::number(i), QStringLiteral("--threads"),
             parser.value(QStringLiteral("threads")), QStringLiteral("--interval-ms"),
             parser.value(QStringLiteral("interval-ms")), QStringLiteral("--setup-seconds"),
             parser.value(QStringLiteral("setup-seconds"))});
        children.push_back(std::move(child));
    }
    return children;
}

// Keeps the drivers in step: start the servers, start the children, wait for each "ready", let
// things settle, send "go", measure, send "stop", collect the results. Returns 0 for a run without
// failures, 1 for one with failures or no answered call, 2 when there is nothing on loopback to
// drive. No event loop runs here, so all traffic with the children goes through blocking waits.
int RunParent(const QCommandLineParser& parser) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each figure as soon as it is known
    // Declared before the children and therefore destroyed after them on every return.
    std::vector<std::unique_ptr<ServerUnderLoad>> servers;
    QStringList urls;
    if (parser.isSet(QStringLiteral("server"))) {
        const bool shared = parser.isSet(QStringLiteral("store"));
        // Without --store the instances would have no common database, so --instances counts only
        // together with it.
        const int instances = shared ? Option(parser, "instances", 1, 16) : 1;
        // Defaults first, then the command line's options, then the store URL. Every instance gets
        // the same settings.
        auto settings = Zelbar::Backend::Store::Json::parse(ServerUnderLoad::DefaultSettings);
        ServerUnderLoad::ApplyOptions(parser, settings);
        if (shared) {
            settings["store"] = parser.value(QStringLiteral("store")).toStdString();
        }
        for (int i = 0; i < instances; ++i) {
            servers.push_back(
                std::make_unique<ServerUnderLoad>(parser.value(QStringLiteral("server")),
                                                  QByteArray::fromStdString(settings.dump())));
            urls << servers.back()->Start().toString();
        }
    } else {
        urls = parser.positionalArguments();
    }
    // Both ways of getting URLs pass this test. The check for an empty list is needed because
    // all_of is true for one.
    if (urls.isEmpty() || !std::all_of(urls.begin(), urls.end(),
                                       [](const QString& url) { return IsLoopback(QUrl(url)); })) {
        std::fprintf(stderr, "need --server PATH or ws:// URLs on loopback\n");
        return 2;
    }
    // Halving drops an odd connection: 1001 gives 500 matches, reported as 1000 connections. The
    // lower bound of 2 leaves at least one match.
    const int matches = Option(parser, "connections", 2, 100000) / 2;
    // The default rounds up: 20000 connections give (20000 + 7999) / 8000 = 3 processes.
    const int processes = parser.isSet(QStringLiteral("processes"))
                              ? Option(parser, "processes", 1, 64)
                              : (matches * 2 + ConnectionsPerProcess - 1) / ConnectionsPerProcess;
    // Taken before any child starts, as the base for the memory per connection.
    const double residentBefore = TotalResident(servers);
    auto children = StartChildren(parser, urls, matches, processes);
    // Ten seconds more than the children allow themselves, so that one giving up on set-up can
    // still print its line: 600 s there are 610000 ms here.
    const int setUpMs = Option(parser, "setup-seconds", 10, 3600) * 1000 + 10000;
    int ready = 0;
    int failed = 0;
    double setUpSeconds = 0;
    // The children work in parallel, so reading them in turn costs little and the slowest one
    // gives the set-up time. A child without a proper "ready" line adds nothing to ready, which
    // makes the final check fail.
    for (auto& child : children) {
        const auto line = ReadLine(*child.process, setUpMs).split(' ');
        if (line.size() == 4 && line[0] == "ready") {
            ready += line[1].toInt();
            failed += line[2].toInt();
            setUpSeconds = std::max(setUpSeconds, line[3].toDouble());
        }
    }
    const double residentReady = TotalResident(servers);
    std::printf(
        "instances=%lld connections=%d processes=%d ready_connections=%d "
        "setup_failures=%d setup_s=%.1f settle_s=%d\n",
        static_cast<long long>(urls.size()), matches * 2, processes, ready * 2, failed,
        setUpSeconds, Option(parser, "settle-seconds", 0, 600));
    // Growth is spread over the connections that were set up: 81920000 bytes more with 1000 ready
    // matches are 81920000 / 2000 / 1024 = 40 kB each. ready above 0 also keeps the divisor from
    // being 0.
    if (!servers.empty() && ready > 0) {
        std::printf("server_rss_mb before=%.0f connected=%.0f per_connection_kb=%.1f\n",
                    residentBefore / 1e6, residentReady / 1e6,
                    (residentReady - residentBefore) / (ready * 2) / 1024);
    }
    // The last matches' set-up (rooms created and joined by the hundred each second) is not
    // the liveness traffic measured; its tail would fall into the first second.
    QThread::sleep(static_cast<unsigned long>(Option(parser, "settle-seconds", 0, 600)));
    for (auto& child : children) {
        child.process->write("go\n");
        // QProcess buffers writes and would send them from an event loop; waiting pushes the line
        // out now. The same holds for "stop".
        child.process->waitForBytesWritten();
    }
    // Also the divisor of calls_per_second below.
    const int seconds = Option(parser, "seconds", 1, 3600);
    QThread::sleep(static_cast<unsigned long>(seconds));
    for (auto& child : children) {
        child.process->write("stop\n");
        child.process->waitForBytesWritten();
    }
    std::vector<double> latencies;
    int callFailures = 0;
    // Each child answers "stop" with two lines, the counts and then the latencies, which must be
    // read in this order.
    for (auto& child : children) {
        const auto head = ReadLine(*child.process, 60000).split(' ');
        // A missing or malformed "result" line counts as one failure, so a child that died cannot
        // leave the run looking complete.
        callFailures += head.size() == 3 ? head[2].toInt() : 1;
        // With no latencies the split still gives one empty piece, which is skipped. The values
        // are microseconds: 1500 becomes 1.5 ms.
        for (const auto& value : ReadLine(*child.process, 60000).split(' ')) {
            if (!value.isEmpty()) {
                latencies.push_back(value.toDouble() / 1000);
            }
        }
        // Ends the child's standard input before waiting for it to exit.
        child.process->closeWriteChannel();
        child.process->waitForFinished(60000);
    }
    // Has to come before the figures: back() of an empty vector is undefined.
    if (latencies.empty()) {
        std::fprintf(stderr, "no call was answered while measuring\n");
        return 1;
    }
    // Quantile and back() both rely on ascending order. Of 5 values, p99 takes index 0.99 * 4 =
    // 3.96, cut to 3, and the maximum is index 4.
    std::sort(latencies.begin(), latencies.end());
    std::printf(
        "calls=%zu failed=%d calls_per_second=%.0f p50=%.2fms p99=%.2fms max=%.2fms "
        "server_rss_mb_under_traffic=%.0f\n",
        latencies.size(), callFailures, static_cast<double>(latencies.size()) / seconds,
        Quantile(latencies, 0.5), Quantile(latencies, 0.99), latencies.back(),
        TotalResident(servers) / 1e6);
    return ready == matches && failed == 0 && callFailures == 0 ? 0 : 1;
}

}  // namespace

// Parent and children share this entry point and one set of options; --child picks the role.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Connections benchmark: liveness calls of many matches (loopback only)."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("urls"),
                                 QStringLiteral("ws://127.0.0.1:PORT/ of running servers."),
                                 QStringLiteral("[urls...]"));
    // value() returns a default given here while isSet() stays false. "processes" has no default
    // because RunParent works it out from the connections.
    parser.addOptions({
        {QStringLiteral("server"), QStringLiteral("Start this zelbar-backend instead."),
         QStringLiteral("PATH")},
        ServerUnderLoad::SocketThreadsOption(),
        {QStringLiteral("store"), QStringLiteral("With --server: the instances' --store URL."),
         QStringLiteral("URL")},
        {QStringLiteral("instances"),
         QStringLiteral("With --server and --store: instances on one database (1..16)."),
         QStringLiteral("N"), QStringLiteral("1")},
        {QStringLiteral("connections"),
         QStringLiteral("Connections in all, two per match (2..100000)."), QStringLiteral("N"),
         QStringLiteral("1000")},
        {QStringLiteral("processes"),
         QStringLiteral("Driver processes (default: one per 8 000 connections)."),
         QStringLiteral("N")},
        {QStringLiteral("threads"), QStringLiteral("Driver threads per process (1..64)."),
         QStringLiteral("N"), QStringLiteral("4")},
        {QStringLiteral("interval-ms"),
         QStringLiteral("Mean pause between a liveness reply and the next call."),
         QStringLiteral("MS"), QStringLiteral("5000")},
        {QStringLiteral("seconds"), QStringLiteral("How long to measure once all are set up."),
         QStringLiteral("S"), QStringLiteral("30")},
        {QStringLiteral("setup-seconds"), QStringLiteral("Gives up on set-up after this long."),
         QStringLiteral("S"), QStringLiteral("600")},
        {QStringLiteral("settle-seconds"),
         QStringLiteral("Calls unmeasured for this long once all are set up."), QStringLiteral("S"),
         QStringLiteral("5")},
        {QStringLiteral("child"), QStringLiteral("Internal: run as one driver process.")},
        {QStringLiteral("urls"), QStringLiteral("Internal (--child): the servers."),
         QStringLiteral("URLS")},
        {QStringLiteral("matches"), QStringLiteral("Internal (--child): matches to drive."),
         QStringLiteral("N")},
        {QStringLiteral("offset"), QStringLiteral("Internal (--child): first instance."),
         QStringLiteral("N"), QStringLiteral("0")},
    });
    // Prints a message and exits by itself for --help or an unknown option.
    parser.process(app);
    return parser.isSet(QStringLiteral("child")) ? RunChild(parser) : RunParent(parser);
}
