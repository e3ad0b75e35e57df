#include "EasyOpponent.h"

#include <algorithm>
#include <string>

#include "Match/Position.h"

namespace Zelbar::Trainer {

namespace {

using Learning::SelfPlayPosition;

constexpr const char* White = "white";
constexpr const char* Black = "black";

}  // namespace

EasyOpponent::EasyOpponent(std::uint64_t seed) {
    // White starts on row 0, so it is the first player of the helpers whoever moves first.
    _easy[0] = std::make_unique<Match::Solo::AIs::Easy>(
        SelfPlayPosition::Width, SelfPlayPosition::Depth, White, Black, White, nullptr);
    _easy[1] = std::make_unique<Match::Solo::AIs::Easy>(
        SelfPlayPosition::Width, SelfPlayPosition::Depth, Black, White, White, nullptr);
    _easy[0]->Seed(seed);
    _easy[1]->Seed(seed + 1);
}

int EasyOpponent::Choose(const SelfPlayPosition& position, int side, std::span<const int> legal) {
    constexpr int Width = SelfPlayPosition::Width;
    // The self-play board itself, with the side given to move (self-play passes sides
    // explicitly, so the board's own turn is not kept).
    Match::Position board = position.Board();
    board.Seal(side);
    const Match::Move move = _easy[static_cast<std::size_t>(side)]->Decide(board);
    const auto& geometry = board.Geometry();
    const auto squareOf = [&](int square) {
        return geometry.Column[static_cast<std::size_t>(square)] +
               Width * geometry.Row[static_cast<std::size_t>(square)];
    };
    const int from = squareOf(board.SquareOf(move.Token));
    const int action = move.IsGoal
                           ? SelfPlayPosition::GoalAction(side, from)
                           : SelfPlayPosition::SquareAction(side, from, squareOf(move.Square));
    return std::find(legal.begin(), legal.end(), action) != legal.end() ? action : legal.front();
}

}  // namespace Zelbar::Trainer
