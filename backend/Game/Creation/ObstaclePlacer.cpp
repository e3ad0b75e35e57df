/*
 * Picks obstacle squares from the rows between the home rows, either freely or in pairs that map
 * onto each other under a half turn. Both ways start from the same list of middle squares and
 * shuffle it, so no square is picked twice, and both limit the count to what the board holds.
 */
#include "Game/Creation/ObstaclePlacer.h"

#include <algorithm>

#include "Match/Common/MatchUtil.h"

namespace Zelbar::Backend::Game::Creation {

namespace {
using Match::Common::MatchUtil;

std::vector<Square> MiddleSquares(const std::string& boardType) {
    std::vector<Square> squares;
    const int width = MatchUtil::GetNumberOfWidth(boardType);
    const int depth = MatchUtil::GetNumberOfDepth(boardType);
    // Skips row 0 and the last row. On the 5x6 board z runs from 1 to 4, which gives 4 rows of 5,
    // or 20 squares.
    for (int z = 1; z < depth - 1; ++z) {
        for (int x = 0; x < width; ++x) {
            squares.push_back({x, z});
        }
    }
    return squares;
}

// The squares whose mirror image comes later in row order: one of each mirrored pair.
bool IsFirstOfPair(const Square& square, const Square& mirror) {
    return square.z < mirror.z || (square.z == mirror.z && square.x < mirror.x);
}
}  // namespace

int ObstaclePlacer::Capacity(const std::string& boardType) {
    return static_cast<int>(MiddleSquares(boardType).size());
}

Square ObstaclePlacer::Mirrored(const Square& square, const std::string& boardType) {
    // On the 5x6 board (1, 2) goes to (3, 3), and mirroring that gives (1, 2) again.
    return {MatchUtil::GetNumberOfWidth(boardType) - 1 - square.x,
            MatchUtil::GetNumberOfDepth(boardType) - 1 - square.z};
}

std::vector<Square> ObstaclePlacer::Random(const std::string& boardType, int count,
                                           std::mt19937& rng) {
    auto squares = MiddleSquares(boardType);
    std::shuffle(squares.begin(), squares.end(), rng);
    // The max comes before the cast because a negative count would turn into a huge unsigned
    // number and select every square instead of none.
    squares.resize(
        std::clamp<std::size_t>(static_cast<std::size_t>(std::max(count, 0)), 0, squares.size()));
    return squares;
}

std::vector<Square> ObstaclePlacer::Symmetric(const std::string& boardType, int count,
                                              std::mt19937& rng) {
    std::vector<Square> firsts;
    std::vector<Square> centre;
    for (const auto& square : MiddleSquares(boardType)) {
        const auto mirror = Mirrored(square, boardType);
        // Happens only when width and depth are both odd, so neither 5x6 nor 6x7 has such a
        // square.
        if (square == mirror) {
            centre.push_back(square);
        } else if (IsFirstOfPair(square, mirror)) {
            firsts.push_back(square);
        }
    }
    std::shuffle(firsts.begin(), firsts.end(), rng);
    count = std::clamp(count, 0, Capacity(boardType));
    std::vector<Square> chosen;
    for (std::size_t i = 0; i < static_cast<std::size_t>(count / 2) && i < firsts.size(); ++i) {
        chosen.push_back(firsts[i]);
        chosen.push_back(Mirrored(firsts[i], boardType));
    }
    if (count % 2 == 1) {
        if (!centre.empty()) {
            chosen.push_back(centre.front());
        } else {
            // Asking for the full capacity yields all middle squares in random order, so the first
            // one not yet chosen is a random free square. One is always left, since the pairs fill
            // at most count - 1 squares.
            for (const auto& square : Random(boardType, Capacity(boardType), rng)) {
                if (std::find(chosen.begin(), chosen.end(), square) == chosen.end()) {
                    chosen.push_back(square);
                    break;
                }
            }
        }
    }
    return chosen;
}

}  // namespace Zelbar::Backend::Game::Creation
