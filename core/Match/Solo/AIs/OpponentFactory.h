#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "Learning/MlpPolicy.h"
#include "Match/Solo/AIs/AIable.h"

namespace Zelbar::Match::Solo::AIs {

// The computer opponents by difficulty name.
class OpponentFactory {
public:
    static constexpr std::array<std::string_view, 4> Difficulties = {"Easy", "Normal", "MonteCarlo",
                                                                     "Hard"};

    static bool IsKnown(std::string_view difficulty);
    // Throws InvalidOperationError for an unknown name, and for "Normal" or "Hard" without an
    // agent attached to a runtime that holds the policy network. Hard searches with the value
    // network when one is given, else with its race count.
    static std::unique_ptr<AIable> Create(
        std::string_view difficulty, int width, int depth, std::string aiId, std::string playerId,
        std::string firstPlayerId, Learning::ZelbarAgent* agent,
        std::shared_ptr<const Learning::MlpPolicy> valueNetwork = nullptr);
};

}  // namespace Zelbar::Match::Solo::AIs
