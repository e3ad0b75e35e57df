/*
 * Takes pairs of connections through a chain in which each reply triggers the next step. The
 * writer signs in, creates the player's document with n = 0 and opens the listener, which signs in
 * as the same player and subscribes. After StartWriting the writer counts n up, and the n of a
 * snapshot tells which write it shows. The handlers run on the group's thread; the driver watches
 * the counters.
 */
#include "PairGroup.h"

#include <QRandomGenerator>
#include <QTimer>

#include "BenchWire.h"
#include "Store/Json.h"

namespace Zelbar::Backend::Bench {

using Store::Json;

namespace {
// Write ids start above 1 and 2, by which the handlers recognise the set-up replies.
constexpr int FirstWriteId = 10;
}  // namespace

// Held by pointer, since the socket handlers and timers keep its address while the list grows.
// sentAtMs[n - 1] is when write n was sent.
struct PairGroup::Pair {
    QWebSocket writer;
    QWebSocket listener;
    std::string userId;
    std::string refreshToken;
    int written = 0;
    int acknowledged = 0;
    int seen = 0;
    bool done = false;
    std::vector<double> sentAtMs;
};

PairGroup::PairGroup(QUrl writerUrl, QUrl listenerUrl, int pairs, int writesPerPair, int pauseMs)
    : _url(std::move(writerUrl)),
      _listenerUrl(std::move(listenerUrl)),
      _pairCount(pairs),
      _writesPerPair(writesPerPair),
      _pauseMs(pauseMs) {}

// Defined here, where Pair is a complete type that can be deleted.
PairGroup::~PairGroup() = default;

void PairGroup::Open() {
    for (int i = 0; i < _pairCount; ++i) {
        auto pair = std::make_unique<Pair>();
        Pair* p = pair.get();
        p->sentAtMs.reserve(static_cast<std::size_t>(_writesPerPair));
        connect(&p->writer, &QWebSocket::textMessageReceived, this,
                [this, p](const QString& text) { OnWriterMessage(*p, text); });
        connect(&p->listener, &QWebSocket::textMessageReceived, this,
                [this, p](const QString& text) { OnListenerMessage(*p, text); });
        // The listener stays closed until the document exists and there is a refresh token to sign
        // in with.
        p->writer.open(_url);
        _pairs.push_back(std::move(pair));
    }
}

void PairGroup::OnWriterMessage(Pair& pair, const QString& text) {
    const auto message = Json::parse(text.toStdString());
    if (message.value("op", "") == "hello") {
        Send(pair.writer, {{"id", 1}, {"op", "signInAnonymously"}});
    } else if (IdOf(message) == 1) {
        pair.userId = message["result"]["userId"];
        pair.refreshToken = message["result"]["refreshToken"];
        Send(pair.writer,
             {{"id", 2},
              {"op", "set"},
              {"body", {{"collection", "users"}, {"docId", pair.userId}, {"data", {{"n", 0}}}}}});
    } else if (IdOf(message) == 2) {
        pair.listener.open(_listenerUrl);
    } else if (message.contains("ok")) {
        // A refused write counts as acknowledged too, so the pair goes on to its next one.
        if (message["ok"] != true) {
            ++failed;
        }
        ++pair.acknowledged;
        ++acknowledged;
        ScheduleWrite(pair, _pauseMs);
        CheckFinished(pair);
    }
}

void PairGroup::OnListenerMessage(Pair& pair, const QString& text) {
    const auto message = Json::parse(text.toStdString());
    if (message.value("op", "") == "hello") {
        Send(pair.listener, {{"id", 1},
                             {"op", "signInWithRefreshToken"},
                             {"body", {{"refreshToken", pair.refreshToken}}}});
    } else if (IdOf(message) == 1) {
        Send(pair.listener, {{"id", 2},
                             {"op", "listen"},
                             {"body", {{"collection", "users"}, {"docId", pair.userId}}}});
    } else if (message.value("op", "") == "snapshot") {
        const int n = message["data"]["n"];
        if (n == 0) {
            ++listening;
            return;
        }
        latenciesMs.push_back(NowMs() - pair.sentAtMs[static_cast<std::size_t>(n - 1)]);
        // One snapshot may cover several writes: going from 3 to 5 adds 2 to seen, but only write
        // 5 gets a latency.
        seen += n - pair.seen;
        pair.seen = n;
        CheckFinished(pair);
    }
}

void PairGroup::StartWriting() {
    for (auto& pair : _pairs) {
        // Spread over one pause so that the pairs do not all write in the same instant.
        ScheduleWrite(*pair, _pauseMs);
    }
}

void PairGroup::ScheduleWrite(Pair& pair, int pauseMs) {
    // All writes are sent, so the last reply ends the chain.
    if (pair.written == _writesPerPair) {
        return;
    }
    if (pauseMs <= 0) {
        Write(pair);
        return;
    }
    // Pauses of 0.5 to 1.5 times the mean keep the offered load steady instead of in waves.
    const auto pause =
        pauseMs / 2 + static_cast<int>(QRandomGenerator::global()->bounded(pauseMs + 1));
    // A pause of 100 gives 50 to 150 ms. The timer is bound to this group and does not fire once
    // it is gone.
    QTimer::singleShot(pause, this, [this, &pair] { Write(pair); });
}

// The first write has id 10 and sets n to 1; written goes up only after both are derived from it.
void PairGroup::Write(Pair& pair) {
    pair.sentAtMs.push_back(NowMs());
    Send(pair.writer, {{"id", pair.written + FirstWriteId},
                       {"op", "update"},
                       {"body",
                        {{"collection", "users"},
                         {"docId", pair.userId},
                         {"updates", {{"n", pair.written + 1}}}}}});
    ++pair.written;
}

// Called from both handlers, because the last reply and the last snapshot can come in either
// order. done keeps a pair from being counted twice.
void PairGroup::CheckFinished(Pair& pair) {
    if (!pair.done && pair.acknowledged == _writesPerPair && pair.seen == _writesPerPair) {
        pair.done = true;
        ++finished;
    }
}

}  // namespace Zelbar::Backend::Bench
