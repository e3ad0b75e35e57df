// Pairing benchmark: N players (1 000 by default) ask for a standard ticket at once, with
// ratings spread over 0..3000, and listen to their tickets. Reports, per player, the time from
// the ticket's reply to the snapshot carrying its match id.
//   zelbar_pairing_bench --server PATH/zelbar-backend [--players N] [--interval-ms MS]
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "BenchWire.h"
#include "PairingPlayers.h"
#include "ServerUnderLoad.h"
#include "Store/Json.h"
#include "Store/SqliteDocumentStore.h"

namespace {

using namespace Zelbar::Backend;
using namespace Zelbar::Backend::Bench;

// Pumps this thread's event loop until the condition holds, or returns false once timeoutMs has
// passed. The condition is tested first, so one that already holds returns true without handling
// any event. The players' sockets belong to this thread, so their replies are handled, and their
// counters move, inside this loop.
bool RunUntil(const std::function<bool()>& condition, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    QTimer wake;  // so that waiting for events never outlasts the deadline by much
    wake.start(10);
    while (!condition()) {
        if (clock.elapsed() > timeoutMs) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Records are the backend's own documents: written straight into the server's store, as the
// operator's admin command does.
void WriteRecords(const QString& dataDirectory, const std::vector<std::string>& playerIds) {
    Store::SqliteDocumentStore store(dataDirectory + QStringLiteral("/zelbar.sqlite"));
    store.LogChangesForServer();
    for (std::size_t i = 0; i < playerIds.size(); ++i) {
        // Spreads ratings without randomness, so runs are comparable: player 0 gets 0, player 1
        // gets 7919 % 3001 = 1917, player 2 gets 833. 3001 is prime and does not divide 7919, so
        // the first 3001 players all differ; player 3001 starts again at 0.
        const int rating = static_cast<int>((i * 7919) % 3001);
        // Season 4 and type "standard" are the same values that RequestTickets sends, so change
        // them together.
        store.Set({"recordSeasons/4/recordTypes/standard/records", playerIds[i]},
                  {{"playerId", playerIds[i]},
                   {"type", "standard"},
                   {"season", 4},
                   {"currentStreak", 0},
                   {"rating", rating},
                   {"gradeId", "0"}},
                  Store::Unguarded());
    }
    store.Flush();
}

// Returns the process exit code. Both checks are needed: four players who all received one match
// id would give paired=4, yet fail the test for two players per match.
int Report(PairingPlayers& players, int count, double totalMs) {
    // A copy, because the accessor returns a const reference and sorting would otherwise need to
    // reorder the players' own list.
    auto waits = players.WaitsMs();
    std::sort(waits.begin(), waits.end());
    const bool allPaired = players.Paired() == count && players.EveryMatchHasTwoPlayers();
    std::printf(
        "players=%d paired=%d failed_requests=%d all_paired=%s p50=%.1fms p99=%.1fms "
        "max=%.1fms all_paired_after=%.1fms\n",
        count, players.Paired(), players.Failed(), allPaired ? "yes" : "no", Quantile(waits, 0.5),
        Quantile(waits, 0.99), waits.empty() ? 0.0 : waits.back(), totalMs);
    return allPaired ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Matchmaking pairing benchmark."));
    parser.addHelpOption();
    parser.addOptions({
        {QStringLiteral("server"), QStringLiteral("The zelbar-backend to start."),
         QStringLiteral("PATH")},
        {QStringLiteral("players"), QStringLiteral("Players (2..5000, even)."), QStringLiteral("N"),
         QStringLiteral("1000")},
        {QStringLiteral("interval-ms"), QStringLiteral("Pairing interval of the server."),
         QStringLiteral("MS"), QStringLiteral("1000")},
    });
    parser.process(app);
    if (!parser.isSet(QStringLiteral("server"))) {
        std::fprintf(stderr, "need --server PATH\n");
        return 2;
    }
    // Integer division drops an odd player (7 becomes 6), who could have no partner and would keep
    // the run from completing. Both bounds are even, so clamping keeps the count even; text that
    // is no number reads as 0 and becomes 2.
    const int count = std::clamp(parser.value(QStringLiteral("players")).toInt() / 2 * 2, 2, 5000);
    const int interval = std::clamp(parser.value(QStringLiteral("interval-ms")).toInt(), 10, 60000);
    auto settings = Store::Json::parse(ServerUnderLoad::DefaultSettings);
    settings["game"] = {{"matchmaking", {{"pairingIntervalMs", interval}}}};
    ServerUnderLoad server(parser.value(QStringLiteral("server")),
                           QByteArray::fromStdString(settings.dump()));
    const auto url = server.Start();
    if (!url.isValid()) {
        std::fprintf(stderr, "the server did not start\n");
        return 1;
    }
    PairingPlayers players(url, count);
    players.Open();
    if (!RunUntil([&] { return players.SignedIn() == count; }, 60000)) {
        std::fprintf(stderr, "only %d of %d players signed in\n", players.SignedIn(), count);
        return 1;
    }
    // The ids come from the sign-in replies, so this cannot run earlier, and the ratings are
    // written before any ticket is requested.
    WriteRecords(server.DataDirectory(), players.PlayerIds());
    // Started before the requests go out, so the total includes creating the tickets, which the
    // waits of single players leave out.
    QElapsedTimer total;
    total.start();
    players.RequestTickets("bench-1");
    // The result is not needed: after a timeout or a first failed request, Report still prints
    // what was reached and takes the exit code from the counts.
    RunUntil([&] { return players.Paired() == count || players.Failed() > 0; }, 120000);
    return Report(players, count, static_cast<double>(total.nsecsElapsed()) / 1e6);
}
