#include "LoadDriver.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "Store/Json.h"

namespace Zelbar::Backend::Bench {

using Store::Json;

struct LoadDriver::Pair {
    QWebSocket writer;
    QWebSocket listener;
    std::string userId;
    std::string refreshToken;
    int stage = 0;  // 0 opening, 1 signed in, 2 listening, 3 writing, 4 done
    int written = 0;
    int seen = 0;
    std::vector<qint64> sentAt;
};

namespace {
QElapsedTimer Clock;

void Send(QWebSocket& socket, const Json& message) {
    socket.sendTextMessage(QString::fromStdString(message.dump()));
}
}  // namespace

LoadDriver::LoadDriver(QUrl url, int connections, int writesPerPair)
    : _url(std::move(url)), _pairsWanted(connections / 2), _writesPerPair(writesPerPair) {
    Clock.start();
}

LoadDriver::~LoadDriver() = default;

bool LoadDriver::WaitFor(const std::function<bool()>& condition, int timeoutMs) {
    QElapsedTimer waited;
    waited.start();
    QEventLoop loop;
    while (!condition() && waited.elapsed() < timeoutMs) {
        loop.processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    return condition();
}

void LoadDriver::Step(Pair& pair) {
    if (pair.written == _writesPerPair) {
        return;
    }
    pair.sentAt.push_back(Clock.nsecsElapsed());
    Send(pair.writer, {{"id", pair.written + 10},
                       {"op", "update"},
                       {"body",
                        {{"collection", "users"},
                         {"docId", pair.userId},
                         {"updates", {{"n", pair.written + 1}}}}}});
    ++pair.written;
}

LoadResult LoadDriver::Run() {
    for (int i = 0; i < _pairsWanted; ++i) {
        auto pair = std::make_unique<Pair>();
        Pair* p = pair.get();
        connect(&p->writer, &QWebSocket::textMessageReceived, this, [this, p](const QString& t) {
            const auto message = Json::parse(t.toStdString());
            if (message.value("op", "") == "hello") {
                Send(p->writer, {{"id", 1}, {"op", "signInAnonymously"}});
            } else if (message["id"] == 1) {
                p->userId = message["result"]["userId"];
                p->refreshToken = message["result"]["refreshToken"];
                Send(p->writer,
                     {{"id", 2},
                      {"op", "set"},
                      {"body",
                       {{"collection", "users"}, {"docId", p->userId}, {"data", {{"n", 0}}}}}});
            } else if (message["id"] == 2) {
                p->listener.open(_url);
            } else if (message.contains("ok")) {
                _result.acknowledgedWrites += message["ok"] == true;
                Step(*p);
            }
        });
        connect(&p->listener, &QWebSocket::textMessageReceived, this, [this, p](const QString& t) {
            const auto message = Json::parse(t.toStdString());
            if (message.value("op", "") == "hello") {
                Send(p->listener, {{"id", 1},
                                   {"op", "signInWithRefreshToken"},
                                   {"body", {{"refreshToken", p->refreshToken}}}});
            } else if (message["id"] == 1) {
                Send(p->listener, {{"id", 2},
                                   {"op", "listen"},
                                   {"body", {{"collection", "users"}, {"docId", p->userId}}}});
            } else if (message.value("op", "") == "snapshot") {
                const int n = message["data"]["n"];
                if (n == 0) {
                    p->stage = 2;
                } else {
                    _result.latenciesMs.push_back((Clock.nsecsElapsed() - p->sentAt[n - 1]) / 1e6);
                    p->seen = n;
                }
            }
        });
        p->writer.open(_url);
        _pairs.push_back(std::move(pair));
    }
    const auto allAt = [this](int stage) {
        return std::all_of(_pairs.begin(), _pairs.end(),
                           [stage](const auto& p) { return p->stage >= stage; });
    };
    WaitFor([&] { return allAt(2); }, 120000);
    QElapsedTimer elapsed;
    elapsed.start();
    for (auto& pair : _pairs) {
        Step(*pair);
    }
    WaitFor(
        [&] {
            return std::all_of(_pairs.begin(), _pairs.end(),
                               [this](const auto& p) { return p->seen == _writesPerPair; });
        },
        120000);
    _result.seconds = elapsed.nsecsElapsed() / 1e9;
    return _result;
}

}  // namespace Zelbar::Backend::Bench
