#pragma once

#include "Game/Creation/LayoutPlan.h"
#include "Match/MatchEntity.h"

namespace Zelbar::Backend::Game::Creation {

// A match may only start from a position in which each player has a legal move: there is no
// passing, so a side without one could only wait for its clock to run out.
class StartPositionRule {
public:
    static bool BothSidesCanMove(const Match::MatchEntity& match);
    // The same for a plan, before its players are known.
    static bool IsPlayable(const LayoutPlan& plan);
};

}  // namespace Zelbar::Backend::Game::Creation
