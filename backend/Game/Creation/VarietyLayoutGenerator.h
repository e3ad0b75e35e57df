#pragma once

#include <random>

#include "Game/Creation/LayoutPlan.h"

namespace Zelbar::Backend::Game::Creation {

// Lays out a variety match: a few special dice and obstacles, the same for both players (each
// side's token n is of the same kind, and every obstacle has its mirror image), so that the
// rated match stays fair whoever moves first.
class VarietyLayoutGenerator {
public:
    // One match in LargeBoardOneIn is played on the 6x7 board.
    static constexpr int LargeBoardOneIn = 3;
    static constexpr int MinSpecialDice = 1;
    static constexpr int MaxSpecialDice = 3;
    static constexpr int MaxObstaclePairs = 2;

    static LayoutPlan Generate(std::mt19937& rng);
};

}  // namespace Zelbar::Backend::Game::Creation
