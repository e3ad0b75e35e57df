#pragma once

#include <string>

#include "Store/DocumentStore.h"
#include "Store/Json.h"

namespace Zelbar::Backend::Game::Results {

// Closes a match whose outcome the document already holds (a winner, a repetition, or an
// invalidation): sets `endedAt` and `isEnded` and, for rated types, the players' new ratings
// and grades and their season records. A match is closed once, however often this is called.
class MatchCloser {
public:
    MatchCloser(Store::DocumentStore& store, const Store::Json& settings);

    // False when the match is missing or already closed.
    bool Close(const std::string& matchId);

private:
    Store::DocumentStore& _store;
    const Store::Json& _settings;
};

}  // namespace Zelbar::Backend::Game::Results
