#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Match/MatchEntity.h"
#include "MatchBuilder.h"

namespace Zelbar::Testing {

// Crafted 5x6 positions with short forced lines, white (home row 0) to move. Squares are
// (column, row); black's goal row is 0, white's 5.
struct ForcedPosition {
    std::string Name;
    Match::MatchEntity Match;
    // Wins: the fewest of white's own moves that force the win (0: none to find).
    int WinIn = 0;
    // The moves that keep to a forced win, or the one move that does not lose: the token and
    // where it goes ({-1, -1} for its goal entry).
    std::string Token;
    std::vector<std::pair<int, int>> Moves;
};

inline MatchBuilder WithTokens(const std::vector<std::pair<int, int>>& white,
                               const std::vector<std::pair<int, int>>& black) {
    MatchBuilder board;
    for (std::size_t n = 0; n < white.size(); ++n) {
        board.Token("white-" + std::to_string(n), "white", white[n].first, 0, white[n].second);
    }
    for (std::size_t n = 0; n < black.size(); ++n) {
        board.Token("black-" + std::to_string(n), "black", black[n].first, 0, black[n].second);
    }
    return board;
}

inline std::vector<ForcedPosition> WinningPositions() {
    // Black's dice stay on columns 3 and 4, two steps or more from white's runner on column 0.
    const std::vector<std::pair<int, int>> black = {{3, 5}, {4, 5}, {4, 4}, {3, 4}, {4, 3}};
    return {
        {"WinInOne",
         WithTokens({{0, 5}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, black).Build(),
         1,
         "white-0",
         {{-1, -1}}},
        {"WinInTwo",
         WithTokens({{0, 4}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, black).Build(),
         2,
         "white-0",
         {{0, 5}, {1, 5}}},
        {"WinInThree",
         WithTokens({{0, 3}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, black).Build(),
         3,
         "white-0",
         {{0, 4}, {1, 4}}},
    };
}

// Black's runner threatens to enter its goal; white's one defender on it is the only move
// that does not lose within two of black's moves. White's other dice are three rows away.
inline std::vector<ForcedPosition> DefendingPositions() {
    const std::vector<std::pair<int, int>> white = {{0, 3}, {1, 3}, {3, 3}, {4, 3}};
    const auto with = [&](std::pair<int, int> defender, std::pair<int, int> runner) {
        std::vector<std::pair<int, int>> mine = white;
        mine.push_back(defender);
        return WithTokens(mine, {{0, 5}, {1, 5}, {3, 5}, {4, 5}, runner}).Build();
    };
    return {
        {"RunnerInItsGoalRow", with({3, 1}, {2, 0}), 0, "white-4", {{2, 0}}},
        {"RunnerOneRowOut", with({3, 2}, {2, 1}), 0, "white-4", {{2, 1}}},
    };
}

}  // namespace Zelbar::Testing
