// One document watched by many listeners (a popular match's spectators): the time from a
// write being sent to its snapshot reaching each listener.
//   zelbar_spectators_bench --server PATH/zelbar-backend [--listeners N] [--writes N]
//                           [--store postgresql://... --instances N]
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QWebSocket>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>

#include "BenchWire.h"
#include "ServerUnderLoad.h"
#include "Store/Json.h"

namespace {

using namespace Zelbar::Backend::Bench;
using Zelbar::Backend::Store::Json;

// Listeners served by one driver thread. Arrivals are stamped at once and read afterwards, so
// the driver's own parsing adds nothing to what is measured.
class Spectators : public QObject {
public:
    Spectators(QUrl url, int count, std::string refreshToken, std::string docId)
        : _url(std::move(url)),
          _count(count),
          _refreshToken(std::move(refreshToken)),
          _docId(std::move(docId)) {}

    // Must run on the group's own thread, after moveToThread, so that the sockets are created
    // there and their messages are handled there.
    void Open() {
        for (int i = 0; i < _count; ++i) {
            auto socket = std::make_unique<QWebSocket>();
            auto* s = socket.get();
            connect(s, &QWebSocket::textMessageReceived, this,
                    [this, s](const QString& text) { OnMessage(*s, text); });
            s->open(_url);
            _sockets.push_back(std::move(socket));
        }
    }

    // Atomic because the main thread polls both counters while the group's thread raises them.
    std::atomic<int> listening{0};
    std::atomic<int> arrivals{0};
    // Guards snapshots, which the group's thread appends to and the main thread reads at the end.
    std::mutex mutex;
    std::vector<std::pair<double, QString>> snapshots;  // arrival time, text

private:
    void OnMessage(QWebSocket& socket, const QString& text) {
        // Stamped before the text search and the lock, so neither adds to the latency.
        const double at = NowMs();
        // A plain text search, which relies on the server writing its JSON without spaces after
        // the colons.
        if (text.contains(u"\"op\":\"snapshot\"")) {
            const std::lock_guard lock(mutex);
            // Stored before the counter is raised, so once the main thread sees the full number of
            // arrivals, every one of them is in the list.
            snapshots.emplace_back(at, text);
            // The document holds n = 0 before any spectator connects, so this marks a listener's
            // first snapshot. Later values start at 1, and even "n":10 does not contain the
            // searched text, because the digit after the colon is 1.
            if (text.contains(u"\"n\":0")) {
                ++listening;
            } else {
                ++arrivals;
            }
            return;
        }
        const auto message = Json::parse(text.toStdString());
        if (message.value("op", "") == "hello") {
            // Every spectator signs in with the writer's refresh token, so it joins as the player
            // whose document it watches.
            Send(socket, {{"id", 1},
                          {"op", "signInWithRefreshToken"},
                          {"body", {{"refreshToken", _refreshToken}}}});
        } else if (IdOf(message) == 1) {
            // The reply to this listen is not acted on; the first snapshot is what counts the
            // listener as up.
            Send(socket, {{"id", 2},
                          {"op", "listen"},
                          {"body", {{"collection", "users"}, {"docId", _docId}}}});
        }
    }

    QUrl _url;
    int _count;
    std::string _refreshToken;
    std::string _docId;
    std::vector<std::unique_ptr<QWebSocket>> _sockets;
};

// Polls the condition while handling this thread's pending events. It does not block for new ones,
// because the spectators' threads raise their counters without waking this loop. A condition that
// is always false turns it into a pause that still serves the writer's socket.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOptions({
        {QStringLiteral("server"), QStringLiteral("zelbar-backend to start."),
         QStringLiteral("PATH")},
        {QStringLiteral("listeners"), QStringLiteral("Listeners (1..10000)."), QStringLiteral("N"),
         QStringLiteral("1000")},
        {QStringLiteral("writes"), QStringLiteral("Writes (1..1000)."), QStringLiteral("N"),
         QStringLiteral("50")},
        {QStringLiteral("threads"), QStringLiteral("Driver threads."), QStringLiteral("N"),
         QStringLiteral("4")},
        ServerUnderLoad::SocketThreadsOption(),
        {QStringLiteral("store"), QStringLiteral("The instances' --store URL."),
         QStringLiteral("URL")},
        {QStringLiteral("instances"), QStringLiteral("Instances with --store (1..16)."),
         QStringLiteral("N"), QStringLiteral("1")},
    });
    parser.process(app);
    if (!parser.isSet(QStringLiteral("server"))) {
        std::fprintf(stderr, "need --server PATH\n");
        return 2;
    }
    const int listeners = std::clamp(parser.value(QStringLiteral("listeners")).toInt(), 1, 10000);
    const int writes = std::clamp(parser.value(QStringLiteral("writes")).toInt(), 1, 1000);
    const int threads = std::clamp(parser.value(QStringLiteral("threads")).toInt(), 1, 64);
    const bool shared = parser.isSet(QStringLiteral("store"));
    // Without a shared store each instance would have its own data, and spectators on the others
    // would never see the writer's document, so the count stays 1.
    const int instances =
        shared ? std::clamp(parser.value(QStringLiteral("instances")).toInt(), 1, 16) : 1;
    auto settings = Json::parse(ServerUnderLoad::DefaultSettings);
    ServerUnderLoad::ApplyOptions(parser, settings);
    settings["limits"]["maxListenersPerConnection"] = 100;
    if (shared) {
        settings["store"] = parser.value(QStringLiteral("store")).toStdString();
    }
    std::vector<std::unique_ptr<ServerUnderLoad>> servers;
    std::vector<QUrl> urls;
    for (int i = 0; i < instances; ++i) {
        servers.push_back(std::make_unique<ServerUnderLoad>(
            parser.value(QStringLiteral("server")), QByteArray::fromStdString(settings.dump())));
        urls.push_back(servers.back()->Start());
        if (!urls.back().isValid()) {
            std::fprintf(stderr, "a server did not start\n");
            return 1;
        }
    }

    // The match's writer, on the first instance.
    QWebSocket writer;
    // Keeps every message the writer receives, so a reply can be found even if it came before
    // anyone waited for it.
    std::vector<Json> replies;
    QObject::connect(&writer, &QWebSocket::textMessageReceived, [&](const QString& text) {
        replies.push_back(Json::parse(text.toStdString()));
    });
    writer.open(urls[0]);
    // Waits up to 30 seconds for the message with this id and returns a null value if none comes.
    // The log is searched from its start, so ids must not repeat on this connection: set-up uses 1
    // and 2, the writes 11 and up. The hello has no matching id and is passed over.
    const auto reply = [&](int id) {
        Json found;
        WaitUntil(
            [&] {
                for (const auto& r : replies) {
                    if (r.value("id", Json()) == id) {
                        found = r;
                        return true;
                    }
                }
                return false;
            },
            30000);
        return found;
    };
    // The first message is taken as the hello, and signing in waits for it.
    WaitUntil([&] { return !replies.empty(); }, 10000);
    Send(writer, {{"id", 1}, {"op", "signInAnonymously"}});
    const auto session = reply(1)["result"];
    const std::string userId = session.value("userId", "");
    // Creates the document with n = 0 and waits for the reply before any spectator is started;
    // their check for a first snapshot depends on this value.
    Send(writer, {{"id", 2},
                  {"op", "set"},
                  {"body", {{"collection", "users"}, {"docId", userId}, {"data", {{"n", 0}}}}}});
    reply(2);

    std::vector<std::unique_ptr<QThread>> workers;
    std::vector<Spectators*> groups;
    for (int t = 0; t < threads; ++t) {
        // Hands the remainder out one by one: 10 listeners on 4 threads become 3, 3, 2 and 2, so
        // the shares add up to exactly the count awaited below.
        const int share = listeners / threads + (t < listeners % threads ? 1 : 0);
        // Groups take the instances in turn: with 4 threads and 2 instances they go to 0, 1, 0, 1.
        // With fewer threads than instances, the last instances get no spectators. The group has
        // no parent, as moveToThread requires.
        auto* group =
            new Spectators(urls[t % urls.size()], share, session.value("refreshToken", ""), userId);
        auto worker = std::make_unique<QThread>();
        group->moveToThread(worker.get());
        // The group is deleted as its thread finishes, so the raw pointers in groups are valid
        // only until the workers are stopped.
        QObject::connect(worker.get(), &QThread::finished, group, &QObject::deleteLater);
        worker->start();
        // The group already lives on the worker, so this call is queued to that thread's event
        // loop instead of running here.
        QMetaObject::invokeMethod(group, [group] { group->Open(); });
        groups.push_back(group);
        workers.push_back(std::move(worker));
    }
    const auto total = [&](std::atomic<int> Spectators::*counter) {
        int sum = 0;
        for (auto* g : groups) {
            sum += (g->*counter).load();
        }
        return sum;
    };
    if (!WaitUntil([&] { return total(&Spectators::listening) == listeners; }, 120000)) {
        std::fprintf(stderr, "only %d listeners came up\n", total(&Spectators::listening));
        return 1;
    }
    std::vector<double> sentAt;
    bool complete = true;
    for (int n = 1; n <= writes && complete; ++n) {
        // Write n has its time at index n - 1; it is recorded before sending, so the send itself
        // is part of the latency.
        sentAt.push_back(NowMs());
        Send(writer,
             {{"id", 10 + n},
              {"op", "update"},
              {"body", {{"collection", "users"}, {"docId", userId}, {"updates", {{"n", n}}}}}});
        // Arrivals are never reset, so the target grows with each write: with 1000 listeners,
        // write 3 is complete at 3000. A timeout ends the loop, and the failure is reported after
        // the threads have stopped.
        complete = WaitUntil([&] { return total(&Spectators::arrivals) == n * listeners; }, 30000);
        // The next write once every spectator has this one, after a pause.
        WaitUntil([] { return false; }, 50);
    }
    std::vector<double> latencies;
    for (auto* g : groups) {
        // The workers are still running here and could be adding a snapshot.
        const std::lock_guard lock(g->mutex);
        for (const auto& [at, text] : g->snapshots) {
            const int n = Json::parse(text.toStdString())["data"].value("n", 0);
            // Leaves out the first snapshots, which no timed write caused and for which n - 1
            // would be no valid index.
            if (n > 0) {
                latencies.push_back(at - sentAt[static_cast<std::size_t>(n - 1)]);
            }
        }
    }
    // Comes after the snapshots are read, since stopping a thread deletes its group along with
    // them.
    for (auto& worker : workers) {
        worker->quit();
        worker->wait();
    }
    if (!complete || latencies.empty()) {
        std::fprintf(stderr, "not every listener saw every write\n");
        return 1;
    }
    std::sort(latencies.begin(), latencies.end());
    std::printf(
        "instances=%d listeners=%d writes=%d deliveries=%zu p50=%.2fms p99=%.2fms max=%.2fms\n",
        instances, listeners, writes, latencies.size(), Quantile(latencies, 0.5),
        Quantile(latencies, 0.99), latencies.back());
    return 0;
}
