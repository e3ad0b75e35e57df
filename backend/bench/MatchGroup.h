#pragma once

#include <QObject>
#include <QUrl>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "Store/Json.h"

namespace Zelbar::Backend::Bench {

// The matches one driver thread serves, two connections each: the creator of a room and the
// player who joins it, each listening to the match's liveness document and calling
// "v2_updateConnectionCheck" as a client in a match does, the next call a random pause of 0.5
// to 1.5 times the interval after the previous reply. Lives on its own thread; the driver
// reads the counters and takes the latencies.
class MatchGroup : public QObject {
    Q_OBJECT

public:
    // Creators connect to creatorUrl, joiners to joinerUrl (another instance, or the same).
    MatchGroup(QUrl creatorUrl, QUrl joinerUrl, int matches, int intervalMs);
    ~MatchGroup() override;

    // Run on the group's thread (queued from the driver).
    void Open();
    void StartMeasuring();

    std::atomic<int> ready{0};   // matches whose two players have had a first reply
    std::atomic<int> failed{0};  // set-up steps or calls that were refused or lost
    std::atomic<int> lost{0};    // matches that cannot be set up any more (counted per loss)
    std::atomic<int> calls{0};   // calls answered while measuring

    // Call sent -> its reply, in ms, since StartMeasuring; moved out (any thread), which ends
    // the run.
    std::vector<double> TakeLatencies();

private:
    struct Player;
    struct Match;
    void OnMessage(Match& match, Player& player, const QString& text);
    void OnSignedIn(Match& match, Player& player);
    void OnSetUpReply(Match& match, Player& player, const Store::Json& reply);
    void Call(Match& match, Player& player);
    void Report(const std::string& failure);
    void ScheduleCall(Match& match, Player& player);

    QUrl _creatorUrl;
    QUrl _joinerUrl;
    int _matchCount;
    int _intervalMs;
    bool _measuring = false;
    int _reported = 0;
    std::atomic<bool> _over{false};
    std::vector<std::unique_ptr<Match>> _matches;
    std::mutex _latenciesLock;
    std::vector<double> _latencies;
};

}  // namespace Zelbar::Backend::Bench
