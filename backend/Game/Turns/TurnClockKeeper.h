#pragma once

#include "Game/Turns/TurnClock.h"
#include "Game/Turns/TurnClockMirror.h"
#include "Store/DocumentStore.h"

namespace Zelbar::Backend::Game::Turns {

// Records on the server's clock when each turn begins: when both players are ready and after
// every move. A match that is no longer being played loses its clock.
class TurnClockKeeper {
public:
    TurnClockKeeper(Store::DocumentStore& store, const TurnClock& clock, TurnClockMirror& kept)
        : _store(store), _clock(clock), _kept(kept) {}

    void OnMatchChange(const Store::DocumentChange& change);

private:
    bool KnowsTurn(const std::string& matchId, const Store::Json& match);

    Store::DocumentStore& _store;
    const TurnClock& _clock;
    TurnClockMirror& _kept;
};

}  // namespace Zelbar::Backend::Game::Turns
