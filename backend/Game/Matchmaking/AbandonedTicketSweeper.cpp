/*
 * Deletes a waiting ticket once its last listener has gone and the grace has passed without a new
 * one. The feed reports the loss, a single-shot timer waits out the grace, and the sweep then
 * looks again at both the listeners and the ticket.
 */
#include "Game/Matchmaking/AbandonedTicketSweeper.h"

#include <QTimer>

#include "Game/Common/GameCollections.h"
#include "Game/Matchmaking/TicketPools.h"
#include "Store/CollectionPattern.h"
#include "Store/StoreError.h"

namespace Zelbar::Backend::Game::Matchmaking {

AbandonedTicketSweeper::AbandonedTicketSweeper(Store::DocumentStore& store, Store::ChangeFeed& feed,
                                               std::chrono::milliseconds grace)
    : _store(store), _feed(feed), _grace(grace) {
    feed.AddUnwatchedObserver([this](const Store::DocumentKey& key) { OnUnwatched(key); });
}

void AbandonedTicketSweeper::OnUnwatched(const Store::DocumentKey& key) {
    // The star stands for the pool id, so tickets of every pool match.
    static const std::string tickets =
        std::string(Common::Collections::TicketPools) + "/*/" + Common::Collections::Tickets;
    if (!Store::CollectionPattern::Matches(tickets, key.collection)) {
        return;
    }
    // A client that listens again at once (a new ticket in the same pool) keeps its ticket.
    QTimer::singleShot(_grace, &_timers, [this, key] { SweepIfAbandoned(key); });
}

void AbandonedTicketSweeper::SweepIfAbandoned(const Store::DocumentKey& key) {
    if (_feed.IsWatched(key)) {
        return;
    }
    try {
        _store.Delete(
            key, [](const std::optional<Store::Json>& before, const std::optional<Store::Json>&) {
                // Checked within the deletion, because pairing may have taken the ticket during
                // the grace; throwing keeps it.
                if (!before || !TicketPools::IsWaiting(*before)) {
                    throw Store::StoreError("aborted", "the ticket is paired or gone");
                }
            });
    } catch (const Store::StoreError& error) {
        // Here "aborted" only means there was nothing to sweep; other store errors go on.
        if (error.Code() != "aborted") {
            throw;
        }
    }
}

}  // namespace Zelbar::Backend::Game::Matchmaking
