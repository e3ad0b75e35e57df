#pragma once

#include <random>
#include <string>
#include <vector>

#include "Game/Creation/LayoutPlan.h"

namespace Zelbar::Backend::Game::Creation {

// Chooses the squares of obstacles: always on the rows between the two home rows, never two on
// one square.
class ObstaclePlacer {
public:
    // Squares between the home rows: the most obstacles a board takes.
    static int Capacity(const std::string& boardType);

    // Uniformly random squares.
    static std::vector<Square> Random(const std::string& boardType, int count, std::mt19937& rng);
    // Squares in pairs turned by half a turn about the board's centre, so both players face the
    // same obstacles. An odd count goes on the centre square when the board has one; otherwise
    // the last obstacle takes a random free square (the rest stay paired).
    static std::vector<Square> Symmetric(const std::string& boardType, int count,
                                         std::mt19937& rng);

    static Square Mirrored(const Square& square, const std::string& boardType);
};

}  // namespace Zelbar::Backend::Game::Creation
