#pragma once

#include "Game/Results/MatchCloser.h"
#include "Store/DocumentStore.h"

namespace Zelbar::Backend::Game::Results {

// Closes a match as soon as a move decides it (a goal entry, a blocked opponent or a
// repetition): every move is checked before it is stored, so the end report the deciding
// client writes afterwards only confirms it, and a client that dies before writing the report
// holds nobody up.
class DecidingMoveTrigger {
public:
    explicit DecidingMoveTrigger(MatchCloser& closer) : _closer(closer) {}

    void OnChange(const Store::DocumentChange& change);
    // Decided, not closed, and the last move is what decided it.
    static bool IsDecidedByMove(const Store::Json& match);

private:
    MatchCloser& _closer;
};

}  // namespace Zelbar::Backend::Game::Results
