/*
 * Prepares the board on which random games are played. Building it derives, once per setup, what
 * no move changes: the token renumbering, the side masks, the goal rows and the neighbour tables.
 * Reset then loads a position into the stack arrays and bit masks, and has to run before any
 * question about tokens is asked. From there Step keeps the same arrays and masks up to date move
 * by move, so Reset is needed again only to start from another position.
 */
#include "Match/Solo/AIs/PlayoutBoard.h"

#include <algorithm>

namespace Zelbar::Match::Solo::AIs {

namespace {

// (column, row) steps to the neighbours of a square. Any order serves: play-outs pick among
// them uniformly.
constexpr std::array<std::array<int, 2>, 8> kRing = {
    {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}};
// The "no neighbour" square of a square without any; Blocked for it always holds.
constexpr std::uint8_t kNowhere = 63;

}  // namespace

// Keeps the address of the setup, which must therefore outlive the board.
PlayoutBoard::PlayoutBoard(const SearchSetup& setup) : setup_(&setup) {
    static_assert(kMaxSearchSquares < kNowhere && SideBits * 2 <= None + 1);
    for (std::size_t side = 0; side < 2; ++side) {
        const int n = setup.NumSideTokens[side];
        sideLow_[side] = (1U << n) - 1U;
        for (int i = 0; i < n; ++i) {
            const auto k =
                static_cast<std::uint8_t>(setup.SideTokens[side][static_cast<std::size_t>(i)]);
            // Indexed by the setup's token number: the computer's third token (i = 2) becomes 16 +
            // 2 = 18.
            fromSetup_[k] = static_cast<std::uint8_t>(i + SideBits * static_cast<int>(side));
        }
    }
    allTokens_ = sideLow_[0] | (sideLow_[1] << SideBits);
    compact_ = std::max(setup.NumSideTokens[0], setup.NumSideTokens[1]) <= MaxCompactTokens;
    // The goal rows of the position's sides, as SearchBoard reads them.
    const auto& goalRows = setup.Root->Geometry().GoalRowMask;
    // Index 1 here is the computer, whichever of the position's sides it plays, so the rows swap
    // places when AiSide is 0.
    goalRows_[1] = goalRows[static_cast<std::size_t>(setup.AiSide)];
    goalRows_[0] = goalRows[static_cast<std::size_t>(1 - setup.AiSide)];
    for (int x = 0; x < setup.Width; ++x) {
        for (int z = 0; z < setup.Depth; ++z) {
            const int place = x * setup.Depth + z;
            const auto square = static_cast<std::size_t>(place);
            std::uint8_t n = 0;
            for (const auto& [dx, dz] : kRing) {
                // Tested on the coordinates, because a square number alone hides a step off the
                // edge: with a depth of 6, (1, -1) would come out as 5, which is (0, 5).
                if (x + dx >= 0 && x + dx < setup.Width && z + dz >= 0 && z + dz < setup.Depth) {
                    ring_[square][n++] = static_cast<std::uint8_t>((x + dx) * setup.Depth + z + dz);
                }
            }
            ringSize_[square] = n;
            for (std::size_t draw = 0; draw < StepDraws; ++draw) {
                // StepDraws is a multiple of each possible n, so the neighbours share the draws
                // equally: a corner's three get 40 each.
                steps_[square][draw] = n == 0 ? kNowhere : ring_[square][draw % n];
            }
        }
    }
}

// Takes two passes, since a token can come before the one it stands on: the first records who
// stands where and how high the stacks are, the second links them. In a packed cell the low six
// bits are the square and the rest the level, so 71 is square 7, level 1.
void PlayoutBoard::Reset(const PackedPosition& position) {
    const int squares = setup_->Width * setup_->Depth;
    const auto numSquares = static_cast<std::size_t>(squares);
    std::fill_n(top_.begin(), numSquares, static_cast<std::uint8_t>(None));
    std::fill_n(count_.begin(), numSquares, std::uint8_t{0});
    std::array<std::array<std::uint8_t, kMaxSearchLevel + 1>, kMaxSearchSquares> stacks{};
    const auto numTokens = static_cast<std::size_t>(setup_->NumTokens);
    for (std::size_t k = 0; k < numTokens; ++k) {
        const auto square = static_cast<std::size_t>(position[k] & 0x3FU);
        stacks[square][position[k] >> 6] = fromSetup_[k];
        ++count_[square];
    }
    // Whole stacks are placed (PackPosition refuses gaps), so each level below is filled.
    uncovered_ = 0;
    inGoalRow_ = 0;
    // Step clears only the bit of a square that a token leaves, so the kNowhere bit set here lasts
    // through the game.
    full_ = std::uint64_t{1} << kNowhere;
    for (std::size_t k = 0; k < numTokens; ++k) {
        const int token = fromSetup_[k];
        const auto t = static_cast<std::size_t>(token);
        const auto square = static_cast<std::size_t>(position[k] & 0x3FU);
        const int level = position[k] >> 6;
        square_[t] = static_cast<std::uint8_t>(square);
        below_[t] = level == 0 ? static_cast<std::uint8_t>(None)
                               : stacks[square][static_cast<std::size_t>(level - 1)];
        // The top of a stack of three is at level 2; only that token can be picked up.
        if (level == count_[square] - 1) {
            top_[square] = static_cast<std::uint8_t>(token);
            uncovered_ |= 1U << token;
        }
        if (count_[square] >= 3) {
            full_ |= std::uint64_t{1} << square;
        }
        const auto side = static_cast<std::size_t>(token >= SideBits ? 1 : 0);
        inGoalRow_ |= static_cast<std::uint32_t>((goalRows_[side] >> square) & 1U) << token;
    }
}

// Bits count places in the square's ring, not squares: a corner whose second neighbour alone is
// full gives 0b101.
unsigned PlayoutBoard::FreeNeighbours(int square) const {
    const auto s = static_cast<std::size_t>(square);
    unsigned free = 0;
    for (unsigned i = 0; i < ringSize_[s]; ++i) {
        free |= static_cast<unsigned>(!Blocked(ring_[s][i])) << i;
    }
    return free;
}

// Levels are not stored; this walks down the stack until Below returns -1, so a token on the
// ground gives 0.
int PlayoutBoard::Level(int token) const {
    int level = 0;
    for (int below = Below(token); below >= 0; below = Below(below)) {
        ++level;
    }
    return level;
}

}  // namespace Zelbar::Match::Solo::AIs
