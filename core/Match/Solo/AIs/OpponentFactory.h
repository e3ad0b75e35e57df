#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "Match/Solo/AIs/AIable.h"

namespace Zelbar::Match::Solo::AIs {

// The computer opponents by difficulty name.
class OpponentFactory {
public:
    static constexpr std::array<std::string_view, 4> Difficulties = {"Easy", "Normal", "MonteCarlo",
                                                                     "Hard"};

    static bool IsKnown(std::string_view difficulty);
    // Throws InvalidOperationError for an unknown name, and for "Normal" or "Hard" without an
    // agent attached to a runtime that holds the policy network.
    static std::unique_ptr<AIable> Create(std::string_view difficulty, int width, int depth,
                                          std::string aiId, std::string playerId,
                                          std::string firstPlayerId, Learning::ZelbarAgent* agent);
};

}  // namespace Zelbar::Match::Solo::AIs
