#include "MatchGroup.h"

#include <QDebug>
#include <QRandomGenerator>
#include <QTimer>
#include <QWebSocket>

#include "BenchWire.h"

namespace Zelbar::Backend::Bench {

using Store::Json;

namespace {
// Replies are told apart by id. Calls count up from 10, so a refused reply with a lower id belongs
// to set-up.
enum RequestId { SignIn = 1, SetUp = 2, Listen = 3, FirstCall = 10 };

// The season a server without season settings plays.
constexpr int CurrentSeason = 4;

// A room as a client creates it from the private-match screen; the rules do not matter here.
const Json RoomRules = {{"boardType", "5x6"},
                        {"isFirst", true},
                        {"timeLimit", 600},
                        {"numberOfObstacles", 0},
                        {"isSymmetricObstacles", false},
                        {"firstHighJumpDice", 0},
                        {"secondHighJumpDice", 0},
                        {"firstLowJumpDice", 0},
                        {"secondLowJumpDice", 0},
                        {"firstTallDice", 0},
                        {"secondTallDice", 0},
                        {"season", CurrentSeason},
                        {"tokenMoveType", "Normal"},
                        {"isShinyName", false}};

Json CallMessage(int id, const char* name, const Json& params) {
    return {{"id", id}, {"op", "call"}, {"body", {{"name", name}, {"params", params}}}};
}
}  // namespace

struct MatchGroup::Player {
    QWebSocket socket;
    std::string userId;
    bool creator = false;
    bool answered = false;  // has had the reply of its first liveness call
    int nextId = FirstCall;
    // One value is enough, because a player's next call is scheduled only by the reply to the
    // previous one.
    double sentAtMs = 0;
};

struct MatchGroup::Match {
    Player creator;
    Player joiner;
    std::string roomId;
    std::string matchId;

    // Compares addresses, so the argument must be one of this match's own two players and not a
    // copy.
    Player& OpponentOf(const Player& player) { return &player == &creator ? joiner : creator; }
};

MatchGroup::MatchGroup(QUrl creatorUrl, QUrl joinerUrl, int matches, int intervalMs)
    : _creatorUrl(std::move(creatorUrl)),
      _joinerUrl(std::move(joinerUrl)),
      _matchCount(matches),
      _intervalMs(intervalMs) {}

MatchGroup::~MatchGroup() {
    // Sockets closing as their matches go would otherwise report to a half-destroyed group.
    for (const auto& match : _matches) {
        match->creator.socket.disconnect(this);
        match->joiner.socket.disconnect(this);
    }
}

void MatchGroup::Open() {
    for (int i = 0; i < _matchCount; ++i) {
        auto match = std::make_unique<Match>();
        Match* m = match.get();
        m->creator.creator = true;
        for (Player* player : {&m->creator, &m->joiner}) {
            connect(&player->socket, &QWebSocket::textMessageReceived, this,
                    [this, m, player](const QString& text) { OnMessage(*m, *player, text); });
            connect(&player->socket, &QWebSocket::disconnected, this, [this, m, player] {
                Report("disconnected: " + std::to_string(player->socket.closeCode()) + " " +
                       player->socket.closeReason().toStdString());
                ++failed;
                if (!m->creator.answered || !m->joiner.answered) {
                    ++lost;
                }
            });
        }
        m->creator.socket.open(_creatorUrl);
        _matches.push_back(std::move(match));
    }
}

void MatchGroup::OnMessage(Match& match, Player& player, const QString& text) {
    const auto message = Json::parse(text.toStdString());
    if (message.contains("op")) {
        if (message["op"] == "hello") {
            Send(player.socket, {{"id", SignIn}, {"op", "signInAnonymously"}});
        }
        return;  // snapshots of the liveness document: what a client gets, not timed here
    }
    const int id = message.value("id", 0);
    if (message.value("ok", false) != true) {
        Report("request " + std::to_string(id) +
               " refused: " + message.value("error", Json()).dump());
        ++failed;
        if (id < FirstCall) {
            ++lost;  // a match whose set-up failed is left out
            return;
        }
    }
    if (id == SignIn) {
        player.userId = message["result"]["userId"];
        OnSignedIn(match, player);
    } else if (id == SetUp) {
        OnSetUpReply(match, player, Json::parse(message["result"]["data"].get<std::string>()));
    } else if (id >= FirstCall) {
        if (_measuring) {
            const std::lock_guard lock(_latenciesLock);
            _latencies.push_back(NowMs() - player.sentAtMs);
            ++calls;
        }
        if (!player.answered) {
            player.answered = true;
            if (match.OpponentOf(player).answered) {
                ++ready;
            }
        }
        ScheduleCall(match, player);
    }
}

void MatchGroup::Report(const std::string& failure) {
    // The first few tell what went wrong; the counters tell how often. Once the run is over
    // the servers stop, and the closes that follow are not failures.
    constexpr int Reported = 5;
    if (!_over && _reported < Reported) {
        ++_reported;
        qWarning().noquote() << "set-up or call failed:" << QString::fromStdString(failure);
    }
}

void MatchGroup::OnSignedIn(Match& match, Player& player) {
    if (player.creator) {
        Send(player.socket, CallMessage(SetUp, "v5_roomCreate", RoomRules));
        return;
    }
    Send(player.socket, CallMessage(SetUp, "v3_roomJoin",
                                    {{"roomId", match.roomId},
                                     {"season", CurrentSeason},
                                     {"tokenMoveType", "Normal"},
                                     {"isShinyName", false}}));
}

void MatchGroup::OnSetUpReply(Match& match, Player& player, const Json& reply) {
    if (player.creator) {
        match.roomId = reply.value("RoomId", "");
        match.matchId = reply.value("MatchId", "");
        match.joiner.socket.open(_joinerUrl);
        return;
    }
    if (reply.value("MatchId", "") != match.matchId || match.matchId.empty()) {
        Report("joined another match: " + reply.dump());
        ++failed;
        ++lost;
        return;
    }
    // Both players now know each other: each listens to the liveness document and calls.
    for (Player* each : {&match.creator, &match.joiner}) {
        Send(each->socket,
             {{"id", Listen},
              {"op", "listen"},
              {"body", {{"collection", "connectionChecks"}, {"docId", match.matchId}}}});
        Call(match, *each);
    }
}

void MatchGroup::Call(Match& match, Player& player) {
    player.sentAtMs = NowMs();
    Send(player.socket, CallMessage(player.nextId++, "v2_updateConnectionCheck",
                                    {{"matchId", match.matchId},
                                     {"opponentId", match.OpponentOf(player).userId}}));
}

void MatchGroup::ScheduleCall(Match& match, Player& player) {
    // An interval of 5000 gives 2500 plus 0 to 5000, so 2500 to 7500 ms with a mean of 5000. The
    // bound is exclusive, hence the + 1.
    const auto pause =
        _intervalMs / 2 + static_cast<int>(QRandomGenerator::global()->bounded(_intervalMs + 1));
    // Precise: coarse timers of seconds are lined up to fire together, in bursts no client
    // population would make.
    QTimer::singleShot(pause, Qt::PreciseTimer, this,
                       [this, &match, &player] { Call(match, player); });
}

void MatchGroup::StartMeasuring() {
    // A plain bool will do, because the driver queues this call and the flag is set and read on
    // the group's thread.
    _measuring = true;
}

std::vector<double> MatchGroup::TakeLatencies() {
    _over = true;
    const std::lock_guard lock(_latenciesLock);
    return std::exchange(_latencies, {});
}

}  // namespace Zelbar::Backend::Bench
