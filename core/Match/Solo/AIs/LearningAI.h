#pragma once

#include <string>

#include "Match/Solo/AIs/AIable.h"

namespace Zelbar::Match::Solo::AIs {

// Self-play needs only the opponents' search helpers; it never asks this one for a move.
class LearningAI : public AIable {
public:
    using AIable::AIable;

    // Throws InvalidOperationError "Do not call this.".
    void MakeDecision() override;
};

}  // namespace Zelbar::Match::Solo::AIs
