#pragma once

#include "Game/Results/MatchCloser.h"
#include "Store/DocumentStore.h"

namespace Zelbar::Backend::Game::Results {

// A client reports the end of a match it decided by writing "endedMatches/<match id>"
// ({id, winner}); the match is closed when the report agrees with the match document.
class EndedMatchTrigger {
public:
    EndedMatchTrigger(Store::DocumentStore& store, MatchCloser& closer)
        : _store(store), _closer(closer) {}

    void OnChange(const Store::DocumentChange& change);

    // The report names the same match and the same end (the winner, or null for a repetition)
    // as the decided match document.
    static bool Agrees(const std::string& matchId, const Store::Json& report,
                       const Store::Json& match);

private:
    Store::DocumentStore& _store;
    MatchCloser& _closer;
};

}  // namespace Zelbar::Backend::Game::Results
