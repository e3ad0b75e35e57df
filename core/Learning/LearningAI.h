#pragma once

#include <string>

#include "Match/Solo/AIs/AIable.h"

namespace Zelbar::Learning {

// Self-play needs only the opponents' search helpers; it never asks this one for a move.
class LearningAI : public Match::Solo::AIs::AIable {
public:
    using AIable::AIable;

    // Throws InvalidOperationError "Do not call this.".
    void MakeDecision() override;
};

}  // namespace Zelbar::Learning
