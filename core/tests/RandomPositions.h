#pragma once

#include <algorithm>
#include <array>
#include <random>
#include <string>

#include "MatchBuilder.h"

namespace Zelbar::Testing {

// Tokens of "white" and "black" dropped on random squares among the first squaresUsed of a 5x6
// board (square = column * 6 + row), stacks of at most three; crowded boards make the covered
// shapes that the perfect-game test looks for. White to move.
inline Match::MatchEntity RandomStackedPosition(std::mt19937& random, int squaresUsed,
                                                int whites = 5, int blacks = 5) {
    MatchBuilder builder;
    std::array<int, 30> heights{};
    for (int n = 0; n < std::max(whites, blacks); ++n) {
        for (const char* side : {"white", "black"}) {
            if (n >= (std::string(side) == "white" ? whites : blacks)) {
                continue;
            }
            int square = 0;
            do {
                square = std::uniform_int_distribution<int>(0, squaresUsed - 1)(random);
            } while (heights[static_cast<std::size_t>(square)] == 3);
            builder.Token(std::string(side) + "-" + std::to_string(n), side, square / 6,
                          heights[static_cast<std::size_t>(square)]++, square % 6);
        }
    }
    return builder.Build();
}

}  // namespace Zelbar::Testing
