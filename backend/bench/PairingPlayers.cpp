/*
 * Plays a crowd of clients whose steps are driven by the server's messages: a hello is answered
 * with an anonymous sign-in, a ticket reply with a listen on that ticket, and the first snapshot
 * with a match id ends the wait. The caller steps in once between these, calling RequestTickets
 * after the sign-ins have been counted. Counters and waits are plain members shared by all the
 * players, so they are to be read on the thread that handles the sockets' messages.
 */
#include "PairingPlayers.h"

#include <map>

#include "BenchWire.h"
#include "Store/Json.h"

namespace Zelbar::Backend::Bench {

using Store::Json;

namespace {
// Replies are told apart by these ids alone. Each player has its own connection, so all can use
// the same three.
enum RequestId { SignIn = 1, CreateTicket = 2, Listen = 3 };
}  // namespace

// An empty matchId means the player is still waiting.
struct PairingPlayers::Player {
    QWebSocket socket;
    std::string userId;
    std::string poolId;
    std::string matchId;
    double repliedAtMs = 0;
};

PairingPlayers::PairingPlayers(QUrl url, int count) : _url(std::move(url)), _count(count) {}

// Defined here because deleting a Player through unique_ptr needs the complete type, which the
// header only declares.
PairingPlayers::~PairingPlayers() = default;

void PairingPlayers::Open() {
    for (int i = 0; i < _count; ++i) {
        auto player = std::make_unique<Player>();
        Player* p = player.get();
        // The handler keeps a raw pointer to the player. It stays valid while _players grows,
        // since the vector moves the owning pointers and not the players.
        connect(&p->socket, &QWebSocket::textMessageReceived, this,
                [this, p](const QString& text) { OnMessage(*p, text); });
        p->socket.open(_url);
        _players.push_back(std::move(player));
    }
}

std::vector<std::string> PairingPlayers::PlayerIds() const {
    std::vector<std::string> ids;
    for (const auto& player : _players) {
        ids.push_back(player->userId);
    }
    return ids;
}

void PairingPlayers::RequestTickets(const std::string& version) {
    for (auto& player : _players) {
        Send(player->socket, {{"id", CreateTicket},
                              {"op", "call"},
                              {"body",
                               {{"name", "v5_createTicket"},
                                {"params",
                                 {{"type", "standard"},
                                  {"version", version},
                                  {"season", 4},
                                  {"tokenMoveType", "Normal"},
                                  {"isShinyName", true}}}}}});
    }
}

void PairingPlayers::OnMessage(Player& player, const QString& text) {
    const auto message = Json::parse(text.toStdString(), nullptr, false);
    if (message.value("op", "") == "hello") {
        Send(player.socket, {{"id", SignIn}, {"op", "signInAnonymously"}});
    } else if (message.value("op", "") == "snapshot") {
        const auto& data = message["data"];
        // A ticket's snapshot may have no match id yet, or data that is no object; both are passed
        // over. The test for an empty matchId keeps a later snapshot of the same ticket from
        // counting the player twice.
        if (player.matchId.empty() && data.is_object() && !data.value("matchId", "").empty()) {
            player.matchId = data["matchId"];
            _waitsMs.push_back(NowMs() - player.repliedAtMs);
            ++_paired;
        }
    } else if (message.contains("ok") && message["ok"] != true) {
        // Tested before the ids, so a refused request is never searched for a result. That player
        // sends nothing more in response.
        ++_failed;
    } else if (IdOf(message) == SignIn) {
        player.userId = message["result"]["userId"];
        ++_signedIn;
    } else if (IdOf(message) == CreateTicket) {
        // Taken before the listen is sent, so the measured wait includes the time to subscribe.
        player.repliedAtMs = NowMs();
        // The function's result arrives as JSON text inside the JSON reply, hence the second
        // parse.
        const auto reply = Json::parse(message["result"]["data"].get<std::string>());
        player.poolId = reply["MatchTicketPoolId"];
        Send(player.socket,
             {{"id", Listen},
              {"op", "listen"},
              {"body",
               {{"collection", "matchTicketPools/" + player.poolId + "/matchTickets"},
                {"docId", player.userId}}}});
    }
}

// Counts players per match id: A, A, B, B passes, while A, A, A, B fails. Players without a match
// are skipped, so the answer is true when nobody is paired; the caller must check the paired count
// as well.
bool PairingPlayers::EveryMatchHasTwoPlayers() const {
    std::map<std::string, int> players;
    for (const auto& player : _players) {
        if (!player->matchId.empty()) {
            ++players[player->matchId];
        }
    }
    for (const auto& [matchId, count] : players) {
        if (count != 2) {
            return false;
        }
    }
    return true;
}

}  // namespace Zelbar::Backend::Bench
