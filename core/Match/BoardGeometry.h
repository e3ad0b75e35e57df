#pragma once

#include <array>
#include <cstdint>

namespace Zelbar::Match {

// The fixed shape of a board: squares numbered column * depth + row (the order in which the
// tokens map is scanned), each with its neighbours in the order the rules list moves.
struct BoardGeometry {
    static constexpr int MaxSquares = 64;
    // Pads the neighbour lists of edge squares; a square nothing can move onto.
    static constexpr int OffBoard = MaxSquares;

    int Width = 0;
    int Depth = 0;
    int NumSquares = 0;
    std::array<std::int8_t, MaxSquares> Column{};
    std::array<std::int8_t, MaxSquares> Row{};
    // Row + 1, row - 1, column + 1, column - 1, then the diagonals +/+, -/+, +/-, -/-.
    std::array<std::array<std::int8_t, 8>, MaxSquares> Neighbours{};
    std::array<std::uint8_t, MaxSquares> NumNeighbours{};
    std::array<std::uint64_t, MaxSquares> NeighbourMask{};
    // The squares of each side's goal row: [0] the first player's (last row), [1] the second's.
    std::array<std::uint64_t, 2> GoalRowMask{};

    int SquareOf(int column, int row) const { return column * Depth + row; }
    bool Inside(int column, int row) const {
        return column >= 0 && column < Width && row >= 0 && row < Depth;
    }

    // One shared instance per size. Throws InvalidOperationError for an empty board or one of
    // more than 64 squares.
    static const BoardGeometry& Of(int width, int depth);
};

}  // namespace Zelbar::Match
