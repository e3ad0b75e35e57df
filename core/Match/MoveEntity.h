#pragma once

#include <string>

namespace Zelbar::Match {

// One legal move: a token to a square (at the level it would stand on) or into its goal.
struct MoveEntity {
    std::string tokenId;
    bool isGoal = false;
    int positionX = 0;
    int positionY = 0;
    int positionZ = 0;

    bool operator==(const MoveEntity&) const = default;
};

// How a move left the match.
enum class MoveOutcome { TurnPassed, Repetition, Goal, PerfectGame };

}  // namespace Zelbar::Match
