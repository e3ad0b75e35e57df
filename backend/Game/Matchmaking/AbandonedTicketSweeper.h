#pragma once

#include <QObject>
#include <chrono>

#include "Store/ChangeFeed.h"
#include "Store/DocumentStore.h"

namespace Zelbar::Backend::Game::Matchmaking {

// A waiting client listens to its own ticket. When the last listener of a waiting ticket on this
// instance goes (the owner cancelled, or its app closed and took the connection with it) and
// nobody listens to it again within the grace, the ticket is deleted, so nobody is paired with
// a player who is gone. A ticket that was never listened to is left to its expiry.
class AbandonedTicketSweeper {
public:
    AbandonedTicketSweeper(Store::DocumentStore& store, Store::ChangeFeed& feed,
                           std::chrono::milliseconds grace);

private:
    void OnUnwatched(const Store::DocumentKey& key);
    void SweepIfAbandoned(const Store::DocumentKey& key);

    Store::DocumentStore& _store;
    Store::ChangeFeed& _feed;
    std::chrono::milliseconds _grace;
    // Owns the pending graces: they end with the sweeper.
    QObject _timers;
};

}  // namespace Zelbar::Backend::Game::Matchmaking
