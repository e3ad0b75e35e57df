#pragma once

#include <exception>
#include <variant>

#include "Match/TokenEntity.h"

namespace Zelbar::Match::Solo::AIs {

// A chosen move.
struct AIBehaviorEntity {
    int Score = 0;
    TokenPtr MoveFrom;
    TokenPtr MoveTo;
    bool CanOpponentMove = true;
};

// Relative weights of the random choice of a move direction.
struct AIMoveRateEntity {
    int Forward = 0;
    int Lateral = 0;
    int Backward = 0;
};

// What an opponent publishes on Behavior: its move, or the error that stopped the decision
// (the caller then plays the turn by the Easy rules).
using BehaviorResult = std::variant<AIBehaviorEntity, std::exception_ptr>;

}  // namespace Zelbar::Match::Solo::AIs
