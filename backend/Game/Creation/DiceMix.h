#pragma once

#include <random>
#include <vector>

#include "Game/Creation/LayoutPlan.h"

namespace Zelbar::Backend::Game::Creation {

// How many special dice one side gets; the rest of its tokens are ordinary dice.
struct DiceMix {
    int tall = 0;
    int highJump = 0;
    int lowJump = 0;

    int Specials() const { return tall + highJump + lowJump; }
    // The side's dice by token index, the special ones on random columns. The mix must fit:
    // Specials() <= width.
    std::vector<DiceShape> Deal(int width, std::mt19937& rng) const;
};

}  // namespace Zelbar::Backend::Game::Creation
