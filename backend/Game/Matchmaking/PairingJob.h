#pragma once

#include <QDateTime>
#include <string>
#include <vector>

#include "Game/Matchmaking/MatchmakingSettings.h"
#include "Game/Matchmaking/RatedMatchMaker.h"
#include "Store/DocumentStore.h"

namespace Zelbar::Backend::Game::Matchmaking {

// Pairs the waiting tickets of each pool of the current season. One pass reads each pool once;
// a ticket its owner deleted before the pass is simply not there, and one that has waited past
// the expiry is deleted unpaired: its owner may be long gone, and a client still waiting sees
// it go and asks again.
class PairingJob {
public:
    PairingJob(Store::DocumentStore& store, const MatchmakingSettings& settings)
        : _store(store), _settings(settings), _maker(store, settings) {}

    void Run();
    // Pairs in one pool; the number of matches created.
    int RunPool(const std::string& type, int season, const QDateTime& now);

private:
    // Deletes the expired tickets from the store and from `tickets`.
    void Expire(const std::string& collection, std::vector<Store::StoredDocument>& tickets,
                const QDateTime& now);

    Store::DocumentStore& _store;
    MatchmakingSettings _settings;
    RatedMatchMaker _maker;
};

}  // namespace Zelbar::Backend::Game::Matchmaking
