#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "BackendTest.h"
#include "FloodPeer.h"
#include "ProcessStatus.h"

namespace Zelbar::Backend::Tests {
namespace {

// Far above what the bounds let one attacker hold (a few MiB of input and of output per
// connection), far below what each attack took without them (600 MB and more).
constexpr double GrowthBoundMb = 150;
// Once the attack is over, what it took is given back to within this.
constexpr double LeftOverBoundMb = 40;
constexpr qint64 HonestReadBoundMs = 2000;
constexpr int AttackMs = 1500;

double ResidentMb(qint64 pid) {
    return StatusMegabytes(pid, "VmRSS");
}

// What the attacker's side saw.
struct Outcome {
    bool closed = false;     // the server closed or reset a connection of the attack
    int closeCode = 0;       // of the server's close frame, when one was read
    qint64 taken = 0;        // bytes the server took over the attack
    QByteArray answer;       // the start of what an HTTP attack was answered
    std::string setupFault;  // empty when the attack could be mounted
};

using Attack = std::function<Outcome(const QUrl& server)>;

struct FloodCase {
    const char* name;
    Attack attack;
    std::function<bool(const Outcome&)> cutOff;  // the attack was refused or cut off
};

// Sends `batch` again and again for the attack's time; `between` runs after each batch.
Outcome Pour(FloodPeer& peer, const QByteArray& batch, const std::function<void()>& between = {}) {
    Outcome outcome;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < AttackMs) {
        const auto taken = peer.Offer(batch, 100);
        if (taken < 0) {
            outcome.closed = true;
            break;
        }
        outcome.taken += taken;
        if (between) {
            between();
        }
    }
    return outcome;
}

QByteArray Repeated(const QByteArray& piece, qsizetype bytes) {
    QByteArray batch;
    while (batch.size() < bytes) {
        batch += piece;
    }
    return batch;
}

// What the server did meanwhile, read at last.
Outcome Aftermath(FloodPeer& peer, Outcome outcome) {
    peer.ReadUntilClosed(5000);
    outcome.closed = !peer.Drain() || outcome.closed;
    outcome.closeCode = peer.CloseCode();
    return outcome;
}

// Signs in, stores a 250 kB document of its own and returns its key (null on failure).
Store::Json OwnBigDocument(FloodPeer& peer) {
    if (!peer.Upgrade() || peer.ReadText().value("op", "") != "hello") {
        return nullptr;
    }
    peer.Offer(FloodPeer::Text({{"id", 1}, {"op", "signInAnonymously"}}), 2000);
    const auto signedIn = peer.ReadText();
    if (!signedIn.value("ok", false)) {
        return nullptr;
    }
    const Store::Json key = {{"collection", "users"}, {"docId", signedIn["result"]["userId"]}};
    auto set = key;
    set["data"] = {{"pad", std::string(250'000, 'x')}};
    peer.Offer(FloodPeer::Text({{"id", 2}, {"op", "set"}, {"body", set}}), 2000);
    return peer.ReadText().value("ok", false) ? key : Store::Json(nullptr);
}

Outcome FrameFlood(const QUrl& server) {
    FloodPeer peer(server);
    if (!peer.Upgrade()) {
        return {.setupFault = "no upgrade"};
    }
    return Pour(peer, Repeated(FloodPeer::Text({{"id", 1}, {"op", "ping"}}), 1 << 20));
}

Outcome PingFlood(const QUrl& server) {
    FloodPeer peer(server);
    if (!peer.Upgrade()) {
        return {.setupFault = "no upgrade"};
    }
    const auto ping = FloodPeer::Frame(0x9, QByteArray(125, 'p'));
    return Pour(peer, Repeated(ping, 1 << 20), [&peer] { peer.Drain(); });
}

Outcome ListenersNeverRead(const QUrl& server) {
    FloodPeer peer(server);
    const auto key = OwnBigDocument(peer);
    if (key.is_null()) {
        return {.setupFault = "no document"};
    }
    for (int i = 0; i < 100; ++i) {
        peer.Offer(FloodPeer::Text({{"id", 10 + i}, {"op", "listen"}, {"body", key}}), 2000);
        peer.Drain();
    }
    auto update = key;
    update["updates"] = {{"n", 1}};
    const auto change = FloodPeer::Text({{"id", 1000}, {"op", "update"}, {"body", update}});
    auto outcome = Pour(peer, change, [] { QThread::msleep(20); });
    return Aftermath(peer, outcome);
}

Outcome RepliesNeverRead(const QUrl& server) {
    std::vector<std::unique_ptr<FloodPeer>> peers;
    std::vector<QByteArray> gets;
    for (int i = 0; i < 4; ++i) {
        peers.push_back(std::make_unique<FloodPeer>(server));
        const auto key = OwnBigDocument(*peers.back());
        if (key.is_null()) {
            return {.setupFault = "no document"};
        }
        gets.push_back(FloodPeer::Text({{"id", 3}, {"op", "get"}, {"body", key}}));
    }
    Outcome outcome;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < AttackMs * 2 && !outcome.closed) {
        for (std::size_t i = 0; i < peers.size(); ++i) {
            const auto taken = peers[i]->Offer(gets[i], 100);
            outcome.closed = outcome.closed || taken < 0;
        }
        QThread::msleep(8);  // about 125 a second each, within the request rate
    }
    for (auto& peer : peers) {
        const auto after = Aftermath(*peer, {});
        outcome.closed = outcome.closed || after.closed;
        outcome.closeCode = std::max(outcome.closeCode, after.closeCode);
    }
    return outcome;
}

Outcome HttpFlood(const QUrl& server, const QByteArray& head, char filler, int peers) {
    std::vector<std::unique_ptr<FloodPeer>> open;
    open.reserve(static_cast<std::size_t>(peers));
    Outcome outcome;
    for (int i = 0; i < peers; ++i) {
        open.push_back(std::make_unique<FloodPeer>(server));
    }
    const auto stream = QByteArray(64 << 10, filler);
    QElapsedTimer clock;
    clock.start();
    for (auto& peer : open) {
        peer->Offer(head, 500);
    }
    while (clock.elapsed() < AttackMs && !outcome.closed) {
        for (auto& peer : open) {
            const auto taken = peer->Offer(stream, 50);
            outcome.closed = outcome.closed || taken < 0;
            outcome.taken += std::max<qint64>(taken, 0);
        }
    }
    outcome.answer = open.front()->ReadUntilClosed(2000).left(12);
    return outcome;
}

// Many connections that each send a request's first lines and nothing more.
Outcome HalfOpenRequests(const QUrl& server) {
    std::vector<std::unique_ptr<FloodPeer>> open;
    Outcome outcome;
    int turnedAway = 0;
    for (int i = 0; i < 400; ++i) {
        open.push_back(std::make_unique<FloodPeer>(server));
        open.back()->Offer("GET /files/none HTTP/1.1\r\nHost: x\r\n", 200);
    }
    for (auto& peer : open) {
        if (peer->ReadUntilClosed(20).startsWith("HTTP/1.1 503")) {
            ++turnedAway;
        }
    }
    outcome.closed = turnedAway >= 400 - 256;
    outcome.answer = QByteArray::number(turnedAway);
    QThread::msleep(AttackMs);  // the rest are held open meanwhile
    return outcome;
}

std::vector<FloodCase> WebSocketCases() {
    return {
        {"text frames back to back, never read", FrameFlood,
         [](const Outcome& o) { return o.closed || o.taken < (64 << 20); }},
        {"pings back to back, pongs read", PingFlood, [](const Outcome&) { return true; }},
        {"a 250 kB document listened to 100 times, updated, never read", ListenersNeverRead,
         [](const Outcome& o) { return o.closed; }},
        {"four connections read their 250 kB document, never read the replies", RepliesNeverRead,
         [](const Outcome& o) { return o.closed; }},
    };
}

std::vector<FloodCase> HttpCases() {
    return {
        {"a body that never ends",
         [](const QUrl& server) {
             return HttpFlood(server,
                              "GET /files/none HTTP/1.1\r\nHost: x\r\n"
                              "Content-Length: 2000000000\r\n\r\n",
                              'b', 1);
         },
         [](const Outcome& o) { return o.answer.startsWith("HTTP/1.1 413") || o.closed; }},
        {"a header line that never ends, twice",
         [](const QUrl& server) {
             return HttpFlood(server, "GET /files/none HTTP/1.1\r\nX-Long: ", 'a', 2);
         },
         [](const Outcome& o) { return o.answer.startsWith("HTTP/1.1 431") || o.closed; }},
        {"400 requests cut short, from one address", HalfOpenRequests,
         [](const Outcome& o) { return o.closed; }},
    };
}

// Each attack against a fresh server with the default bounds, so that its memory is measured
// from the same start; an honest player reads its own document throughout.
void RunCases(const std::vector<FloodCase>& cases) {
    const Store::Json stored = {{"n", 7}};
    for (const auto& flood : cases) {
        BackendProcess server;
        ASSERT_TRUE(server.Start()) << flood.name;
        ProtocolClient honest;
        ASSERT_TRUE(honest.Open(server.WebSocketUrl()));
        const Store::Json own = {{"collection", "users"}, {"docId", honest.SignIn()["userId"]}};
        auto set = own;
        set["data"] = stored;
        ASSERT_EQ(honest.Request("set", set).value("ok", false), true);

        const double before = ResidentMb(server.Pid());
        Outcome outcome;
        std::atomic<bool> done{false};
        std::thread attacker([&] {
            outcome = flood.attack(server.WebSocketUrl());
            done = true;
        });
        double peak = before;
        qint64 slowest = 0;
        while (!done) {
            QElapsedTimer read;
            read.start();
            const auto reply = honest.Request("get", own);
            slowest = std::max(slowest, read.elapsed());
            EXPECT_EQ(reply["result"]["data"], stored) << flood.name;
            peak = std::max(peak, ResidentMb(server.Pid()));
            honest.Idle(100);
        }
        attacker.join();
        ASSERT_EQ(outcome.setupFault, "") << flood.name;
        EXPECT_TRUE(flood.cutOff(outcome))
            << flood.name << ": closed " << outcome.closed << ", " << outcome.taken
            << " bytes taken, answered " << outcome.answer.toStdString();
        EXPECT_LT(peak - before, GrowthBoundMb) << flood.name;
        EXPECT_LT(slowest, HonestReadBoundMs) << flood.name;
        double after = ResidentMb(server.Pid());
        for (int i = 0; i < 100 && after - before > LeftOverBoundMb; ++i) {
            honest.Idle(100);
            after = ResidentMb(server.Pid());
        }
        EXPECT_LT(after - before, LeftOverBoundMb) << flood.name << ", peak " << peak;
        EXPECT_EQ(honest.Request("get", own)["result"]["data"], stored) << flood.name;
        std::printf(
            "%s: %.0f MB before, %.0f MB at the peak, %.0f MB after; slowest "
            "honest read %lld ms; %lld bytes taken, closed %d (%d)\n",
            flood.name, before, peak, after, static_cast<long long>(slowest),
            static_cast<long long>(outcome.taken), outcome.closed ? 1 : 0, outcome.closeCode);
    }
}

TEST(ConnectionFloodTest, WebSocketFloodsAreBoundedAndTheHonestPlayerIsServed) {
    RunCases(WebSocketCases());
}

TEST(ConnectionFloodTest, HttpFloodsAreRefusedAndTheHonestPlayerIsServed) {
    RunCases(HttpCases());
}

using OversizedFrameTest = BackendTest;

// A frame far over the message bound is refused with a close frame the client gets to read,
// from Qt's client and from one that is still sending the frame when the refusal comes.
TEST_F(OversizedFrameTest, AThreeMebibyteMessageClosesWith1009) {
    auto client = Connect(false);
    client->Socket().sendTextMessage(QString(3 << 20, u'x'));
    ASSERT_TRUE(client->WaitClosed());
    EXPECT_EQ(client->Socket().closeCode(), QWebSocketProtocol::CloseCodeTooMuchData);

    FloodPeer raw(server->WebSocketUrl());
    ASSERT_TRUE(raw.Upgrade());
    const auto frame = FloodPeer::Frame(0x1, QByteArray(3 << 20, 'x'));
    raw.Offer(frame.left(frame.size() / 2), 2000);
    QThread::msleep(200);
    raw.Offer(frame.mid(frame.size() / 2), 2000);
    raw.ReadUntilClosed(5000);
    raw.Drain();
    EXPECT_EQ(raw.CloseCode(), 1009);
    EXPECT_EQ(ErrorCode(Connect(false)->Request("ping")), "ok");
}

class HeaderTimeoutTest : public BackendTest {
protected:
    static void SetUpTestSuite() { StartServer({{"limits", {{"httpHeaderTimeoutSeconds", 0.5}}}}); }
};

// Requests cut short, and connections that never send one, are answered 408 and closed.
TEST_F(HeaderTimeoutTest, RequestsWhoseHeadersDoNotEndInTimeAreClosed) {
    const std::vector<QByteArray> starts = {"", "GET /files/none HTTP/1.1\r\nHost: x\r\n",
                                            "GET /files/none HTTP/1.1\r\n\r\nGET / HTTP/1.1\r\n"};
    for (const auto& start : starts) {
        FloodPeer peer(server->WebSocketUrl());
        ASSERT_TRUE(peer.Connected());
        peer.Offer(start, 500);
        const auto answer = peer.ReadUntilClosed(5000);
        EXPECT_TRUE(answer.contains("HTTP/1.1 408")) << start.toStdString() << answer.toStdString();
    }
    EXPECT_EQ(ErrorCode(Connect(false)->Request("ping")), "ok");
}

// Held and resumed many times over, the reading loses, repeats and reorders nothing.
class BackpressureTest : public BackendTest {
protected:
    static void SetUpTestSuite() {
        StartServer(
            {{"limits",
              {{"maxInputBytes", 8192}, {"requestsPerSecond", 1e6}, {"requestBurst", 1e6}}}});
    }
};

TEST_F(BackpressureTest, PipelinedRequestsPastTheInputBoundAreAllAnsweredInOrder) {
    for (const int count : {10, 3000}) {
        FloodPeer peer(server->WebSocketUrl());
        ASSERT_TRUE(peer.Upgrade());
        ASSERT_EQ(peer.ReadText().value("op", ""), "hello");
        QByteArray requests;
        for (int id = 1; id <= count; ++id) {
            requests += FloodPeer::Text({{"id", id}, {"op", "ping"}});
        }
        ASSERT_EQ(peer.Offer(requests, 10000), requests.size()) << count;
        for (int id = 1; id <= count; ++id) {
            const auto reply = peer.ReadText();
            ASSERT_EQ(reply.value("id", 0), id) << count;
            ASSERT_EQ(reply.value("ok", false), true) << count;
        }
    }
}

}  // namespace
}  // namespace Zelbar::Backend::Tests
