#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Game/Results/RatingRule.h"
#include "Store/Json.h"

namespace Zelbar::Backend::Game::Results {

// What a match document says about its end, per player, as the results need it.
struct MatchOutcome {
    struct Player {
        std::string playerId;
        std::string name;
        bool isShinyName = false;
        bool isFirst = false;
        // Empty when the match has no result (no contest).
        std::optional<RatingRule::Result> result;
    };

    std::string type;
    // Empty when the document names none.
    std::optional<int> season;
    bool isRated = false;
    bool isPerfectGame = false;
    int spectators = 0;
    std::vector<Player> players;

    // A repetition (a draw, whatever `winner` holds) or a winner who is one of exactly two
    // players, against a loser who made at least one move; anything else is no contest (an
    // aborted match) and changes no rating or record.
    bool HasResult() const { return players.size() == 2 && players.front().result.has_value(); }

    static MatchOutcome Of(const Store::Json& match);
};

}  // namespace Zelbar::Backend::Game::Results
