#pragma once

#include "Game/Liveness/ConnectionCheckMirror.h"
#include "Store/DocumentStore.h"

namespace Zelbar::Backend::Game::Liveness {

// Starts the liveness document of a match as soon as both players have joined it, so that a
// match nobody keeps alive (players who join and leave) ends by disconnection and leaves the
// live list, even when no client ever calls the liveness function.
class LivenessStarter {
public:
    LivenessStarter(Store::DocumentStore& store, ConnectionCheckMirror& kept)
        : _store(store), _kept(kept) {}

    void OnMatchChange(const Store::DocumentChange& change);
    static bool BothJoined(const Store::Json& match);

private:
    Store::DocumentStore& _store;
    ConnectionCheckMirror& _kept;
};

}  // namespace Zelbar::Backend::Game::Liveness
