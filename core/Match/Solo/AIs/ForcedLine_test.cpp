/*
 * Checks the forced-line search against prepared positions: wins must appear at their stated
 * length and no earlier, and a threatened side must have exactly one saving move. The remaining
 * tests cover an opening without a forced win, repetition blocking a goal entry, and a spent
 * budget. Node counts and the exhausted flag stay with a ForcedLine object, so separate questions
 * mostly get a new one.
 */
#include "Match/Solo/AIs/ForcedLine.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ForcedPositions.h"

namespace Zelbar::Match::Solo::AIs {
namespace {

using Testing::ForcedPosition;

std::pair<int, int> Destination(const Position& position, const Move& move) {
    // WinNow fills Square with the token's own square on a goal entry, so without this pair the
    // entry would look like a step on the spot.
    if (move.IsGoal) {
        return {-1, -1};
    }
    const auto square = static_cast<std::size_t>(move.Square);
    return {position.Geometry().Column[square], position.Geometry().Row[square]};
}

class ForcedWinTest : public ::testing::TestWithParam<ForcedPosition> {};

TEST_P(ForcedWinTest, FindsTheWinInItsMovesAndNoSooner) {
    const ForcedPosition& c = GetParam();
    const Position position = Position::FromMatch(c.Match);
    ForcedLine search;
    const Move win = search.WinningMove(position, c.WinIn);
    ASSERT_TRUE(win.IsValid());
    EXPECT_EQ(win.Token, 0);  // white-0, the runner
    const auto& allowed = c.Moves;
    EXPECT_NE(std::find(allowed.begin(), allowed.end(), Destination(position, win)), allowed.end());
    // A limit of 0 still runs WinNow, so a win in 1 would be found there too; the shorter search
    // is asked only from 2 up.
    if (c.WinIn > 1) {
        EXPECT_FALSE(ForcedLine().CanForceWin(position, c.WinIn - 1));
    }
    EXPECT_FALSE(search.Exhausted());
}

INSTANTIATE_TEST_SUITE_P(Positions, ForcedWinTest, ::testing::ValuesIn(Testing::WinningPositions()),
                         [](const auto& param) { return param.param.Name; });

// A suite of its own, because an instantiation runs every TEST_P of its suite.
class ForcedLossTest : public ::testing::TestWithParam<ForcedPosition> {};

TEST_P(ForcedLossTest, EveryMoveButTheDefenceLosesWithinTwo) {
    const ForcedPosition& c = GetParam();
    const Position position = Position::FromMatch(c.Match);
    const std::pair<int, int> defence = c.Moves.front();
    int saving = 0;
    for (const Move& move : position.LegalMoves()) {
        Position after = position;
        ASSERT_EQ(after.Apply(move), PositionOutcome::Ongoing);
        const bool isDefence = move.Token == 4 && Destination(position, move) == defence;
        saving += isDefence ? 1 : 0;
        // After Apply the other side is to move, so this asks whether the opponent wins within
        // two.
        EXPECT_EQ(ForcedLine().CanForceWin(after, 2), !isDefence)
            << "white-" << int{move.Token} << " to " << Destination(position, move).first << ","
            << Destination(position, move).second;
    }
    EXPECT_EQ(saving, 1);
}

INSTANTIATE_TEST_SUITE_P(Positions, ForcedLossTest,
                         ::testing::ValuesIn(Testing::DefendingPositions()),
                         [](const auto& param) { return param.param.Name; });

TEST(ForcedLineTest, TheOpeningHasNoForcedWin) {
    ForcedLine search;
    EXPECT_FALSE(search.CanForceWin(Position::Opening(5, 6), 3));
    // A "no" proves something only when the search was not cut short.
    EXPECT_FALSE(search.Exhausted());
}

TEST(ForcedLineTest, AGoalEntryOntoABoardRecordedThreeTimesIsNoWin) {
    Position position = Position::FromMatch(Testing::WinningPositions().front().Match);
    ASSERT_TRUE(ForcedLine::WinNow(position).IsValid());
    // white-1 and black-4 step out and back three times: the board is recorded three times.
    const auto step = [&](int token, int column, int row) {
        position.Apply(position.StepToSquare(token, position.Geometry().SquareOf(column, row)));
    };
    // Four steps bring both tokens and the turn back, so each cycle ends on the starting board.
    for (int cycle = 0; cycle < 3; ++cycle) {
        step(1, 1, 1);
        step(9, 4, 2);
        step(1, 1, 0);
        step(9, 4, 3);
    }
    ASSERT_EQ(position.TimesSeen(position.Hash()), 3);
    EXPECT_FALSE(ForcedLine::WinNow(position).IsValid());
    EXPECT_FALSE(ForcedLine().CanForceWin(position, 1));
}

TEST(ForcedLineTest, AnExhaustedBudgetAnswersNoWin) {
    const Position position = Position::FromMatch(Testing::WinningPositions()[2].Match);
    // WinNow spends no nodes; the fourth Spend makes 4 > 3 and sets the flag.
    ForcedLine search(3);
    EXPECT_FALSE(search.CanForceWin(position, 3));
    EXPECT_TRUE(search.Exhausted());
}

}  // namespace
}  // namespace Zelbar::Match::Solo::AIs
