#pragma once

#include <string>
#include <vector>

#include "Game/Results/MatchOutcome.h"
#include "Game/Results/RatingRule.h"
#include "Store/DocumentStore.h"
#include "Store/FieldUpdate.h"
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
    // Records first, so the match turns closed only with its results in place.
    std::vector<Store::FieldUpdate> WriteResults(const MatchOutcome& outcome);
    static std::vector<Store::FieldUpdate> KeepRatings(const Store::Json& match);

    Store::DocumentStore& _store;
    RatingRule _rating;
};

}  // namespace Zelbar::Backend::Game::Results
