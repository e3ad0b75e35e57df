#pragma once

#include <string>

#include "Game/Results/MatchOutcome.h"
#include "Store/Json.h"

namespace Zelbar::Backend::Game::Results {

// How one closed match changes a player's season record. The streak counts consecutive wins:
// a loss resets it to 0, a draw leaves it as it was.
class SeasonRecordRule {
public:
    struct Change {
        int rating = 0;
        std::string gradeId;
        Store::Json updatedAt;
    };

    static void Apply(Store::Json& record, const MatchOutcome& match,
                      const MatchOutcome::Player& player, const Change& change);

    // A counter of the record; 0 when missing or not a whole number.
    static int CounterOf(const Store::Json& record, const char* name);
};

}  // namespace Zelbar::Backend::Game::Results
