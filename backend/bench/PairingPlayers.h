#pragma once

#include <QObject>
#include <QUrl>
#include <QWebSocket>
#include <memory>
#include <string>
#include <vector>

namespace Zelbar::Backend::Bench {

// The players of the pairing benchmark, each on one connection: signs in, asks for a ticket
// when told, listens to the ticket and times the wait from the ticket's reply to the snapshot
// that carries a match id.
class PairingPlayers : public QObject {
    Q_OBJECT

public:
    PairingPlayers(QUrl url, int count);
    ~PairingPlayers() override;

    void Open();
    void RequestTickets(const std::string& version);

    int SignedIn() const { return _signedIn; }
    int Paired() const { return _paired; }
    int Failed() const { return _failed; }
    std::vector<std::string> PlayerIds() const;
    // Ticket reply -> snapshot with a match id, in ms, one per paired player.
    const std::vector<double>& WaitsMs() const { return _waitsMs; }
    // Distinct match ids seen, each by exactly two players when pairing is sound.
    bool EveryMatchHasTwoPlayers() const;

private:
    struct Player;
    void OnMessage(Player& player, const QString& text);

    QUrl _url;
    int _count;
    std::vector<std::unique_ptr<Player>> _players;
    int _signedIn = 0;
    int _paired = 0;
    int _failed = 0;
    std::vector<double> _waitsMs;
};

}  // namespace Zelbar::Backend::Bench
