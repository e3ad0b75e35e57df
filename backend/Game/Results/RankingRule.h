#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "Common/Constants.h"
#include "Store/Json.h"

namespace Zelbar::Backend::Game::Results {

// The rankings of a season and rated type, and the order players are ranked in: by score,
// highest first; equal scores by fewer matches played (the same score reached sooner), then
// by player id, so every rank is given once and recomputing gives the same list. Only
// players who played (total > 0) are ranked.
class RankingRule {
public:
    struct Ranking {
        const char* id;         // the ranking document's id
        const char* rankingBy;  // the client's label word
        int order;
        const char* scoreMember;  // the record member ranked by
    };

    static constexpr std::array<Ranking, 3> Rankings = {{
        {"rating", "rating", 0, "rating"},
        {"win", "win", 1, "win"},
        {"streak", "streak", 2, "longestStreak"},
    }};
    static const Ranking& ByRating() { return Rankings[0]; }
    static constexpr std::array<std::string_view, 2> RatedTypes = {
        Zelbar::Common::Constants::StandardMatchType, Zelbar::Common::Constants::VarietyMatchType};

    // The ranked records in rank order (rank = index + 1).
    static std::vector<Store::Json> Rank(std::vector<Store::Json> records, const Ranking& ranking);
};

}  // namespace Zelbar::Backend::Game::Results
