// The play-outs' board must answer as the search's board (and through it the one move
// generator) does, and pick its random steps with the play-outs' distribution.
#include "Match/Solo/AIs/PlayoutBoard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>

#include "AiTestSupport.h"
#include "Match/MatchFactory.h"
#include "MatchBuilder.h"
#include "RandomPositions.h"

namespace Zelbar::Match::Solo::AIs {
namespace {

using Testing::MatchBuilder;

using Testing::ProbeAI;

PlayoutBoard::Pick RandomStep(const PlayoutBoard& board, int side, SearchRandom& random) {
    return board.IsCompact() ? board.RandomStep<true>(side, random)
                             : board.RandomStep<false>(side, random);
}

// Both boards over one position: the play-out board in its own numbering, the search's board in
// token-map order.
struct Boards {
    Boards(const AIable& ai, const MatchEntity& match)
        : setup(MakeSearchSetup(ai, match.tokens)),
          root(PackPosition(setup, match.tokens, match.TokensMap())),
          search(setup, root),
          playout(setup) {
        playout.Reset(root);
    }
    // The tokens of a side the play-out board holds movable, in token-map numbering.
    unsigned MovableInMapOrder(bool isAI) const {
        unsigned mask = 0;
        for (int k = 0; k < setup.NumTokens; ++k) {
            const int token = playout.TokenOfSetup(k);
            if ((token >= PlayoutBoard::SideBits) == isAI && playout.IsMovable(token)) {
                mask |= 1U << k;
            }
        }
        return mask;
    }
    // The squares the play-out board lets the token step to.
    std::uint64_t FreeSquares(int k) const {
        const int square = playout.SquareOf(playout.TokenOfSetup(k));
        std::uint64_t squares = 0;
        for (unsigned free = playout.FreeNeighbours(square); free != 0; free &= free - 1) {
            squares |= std::uint64_t{1} << playout.NeighbourOf(square, std::countr_zero(free));
        }
        return squares;
    }
    int SetupTokenOf(int token) const {
        for (int k = 0; k < setup.NumTokens; ++k) {
            if (playout.TokenOfSetup(k) == token) {
                return k;
            }
        }
        return -1;
    }

    SearchSetup setup;
    PackedPosition root;
    SearchBoard search;
    PlayoutBoard playout;
};

void ExpectSameAnswers(const Boards& b, const std::string& where) {
    for (const bool isAI : {false, true}) {
        const int side = PlayoutBoard::Side(isAI);
        ASSERT_EQ(b.MovableInMapOrder(isAI), b.search.MovableMask(isAI)) << where;
        ASSERT_EQ(std::popcount(b.playout.Movers(side)), std::popcount(b.search.MovableMask(isAI)))
            << where;
        ASSERT_EQ(b.playout.CanEnterGoal(side), b.search.FirstGoalToken(isAI) >= 0) << where;
        ASSERT_EQ(b.playout.HasPerfectGame(side), b.search.PerfectGameMove(isAI).Token >= 0)
            << where;
    }
    for (int k = 0; k < b.setup.NumTokens; ++k) {
        const int token = b.playout.TokenOfSetup(k);
        ASSERT_EQ(b.playout.SquareOf(token), b.search.Square(k)) << where;
        ASSERT_EQ(b.playout.Level(token), b.search.Level(k)) << where;
        ASSERT_EQ(b.FreeSquares(k), b.search.FreeSquares(k)) << where << ", token " << k;
    }
}

// Random stacked positions, then a random game on both boards at once: every question of the
// play-outs gets the search board's answer, before and after each step.
TEST(PlayoutBoardTest, AnswersAsTheSearchBoardAlongRandomGames) {
    std::mt19937 random(77);
    std::mt19937_64 seeder(5);
    SearchRandom steps(seeder);
    int perfectGames = 0;
    int nonCompact = 0;
    for (int round = 0; round < 600; ++round) {
        const bool aiFirst = round % 2 == 0;
        ProbeAI ai(5, 6, "black", "white", aiFirst ? "black" : "white", nullptr);
        // Every fifth position has seven tokens against three, beyond the compact picks.
        const bool lopsided = round % 5 == 4;
        const auto match = Testing::RandomStackedPosition(random, 6 + round % 25, lopsided ? 3 : 5,
                                                          lopsided ? 7 : 5);
        Boards b(ai, match);
        ASSERT_EQ(b.playout.IsCompact(), !lopsided);
        nonCompact += b.playout.IsCompact() ? 0 : 1;
        int side = round % 3 == 0 ? 1 : 0;
        for (int ply = 0; ply < 40; ++ply) {
            const std::string where =
                "round " + std::to_string(round) + ", ply " + std::to_string(ply);
            ASSERT_NO_FATAL_FAILURE(ExpectSameAnswers(b, where));
            perfectGames += b.playout.HasPerfectGame(side) ? 1 : 0;
            const auto step = RandomStep(b.playout, side, steps);
            if (step.Token < 0) {
                for (unsigned m = b.search.MovableMask(side == 1); m != 0; m &= m - 1) {
                    ASSERT_EQ(b.search.FreeSquares(std::countr_zero(m)), 0U) << where;
                }
                break;
            }
            const int k = b.SetupTokenOf(step.Token);
            ASSERT_EQ((b.search.FreeSquares(k) >> step.To) & 1U, 1U) << where;
            b.playout.Step(step.Token, step.To, side);
            b.search.Apply(b.search.StepToSquare(k, step.To));
            side ^= 1;
        }
    }
    EXPECT_GT(perfectGames, 20) << "the games should reach perfect-game shapes";
    EXPECT_GT(nonCompact, 0);
}

// Steps drawn from fixed positions against the distribution of the play-outs: a uniformly
// random token among the side's tokens that can step somewhere, then a uniformly random one of
// its steps onto a stack of at most two (as the search board lists them). A chi-square
// statistic of the counts must stay below its degrees of freedom plus six of its standard
// deviations, and no other step may come up.
TEST(PlayoutBoardTest, RandomStepsAreUniformOverTokensThenTheirSteps) {
    struct Case {
        const char* name;
        MatchEntity match;
    };
    const std::vector<Case> cases = {
        {"opening", MatchFactory::NewMatch({"5x6", "white", "black"})},
        {"full stacks round a corner",  // white-0 has no step: white draws again
         MatchBuilder()
             .Token("white-0", "white", 0, 0, 0)
             .Token("black-0", "black", 1, 0, 0)
             .Token("black-1", "black", 1, 1, 0)
             .Token("black-2", "black", 1, 2, 0)
             .Token("white-2", "white", 0, 0, 1)
             .Token("black-3", "black", 0, 1, 1)
             .Token("white-3", "white", 0, 2, 1)
             .Token("black-4", "black", 1, 0, 1)
             .Token("white-4", "white", 1, 1, 1)
             .Token("white-1", "white", 1, 2, 1)
             .Build()},
        {"seven against three", MatchBuilder()
                                    .Token("white-0", "white", 0, 0, 0)
                                    .Token("white-1", "white", 2, 0, 3)
                                    .Token("white-2", "white", 2, 1, 3)
                                    .Token("black-0", "black", 0, 0, 5)
                                    .Token("black-1", "black", 1, 0, 5)
                                    .Token("black-2", "black", 1, 1, 5)
                                    .Token("black-3", "black", 1, 2, 5)
                                    .Token("black-4", "black", 2, 0, 4)
                                    .Token("black-5", "black", 3, 0, 2)
                                    .Token("black-6", "black", 4, 0, 0)
                                    .Build()},
    };
    constexpr int kDraws = 60000;
    ProbeAI ai(5, 6, "black", "white", "white", nullptr);
    std::mt19937_64 seeder(21);
    SearchRandom random(seeder);
    for (const auto& c : cases) {
        const Boards b(ai, c.match);
        for (const bool isAI : {false, true}) {
            std::map<std::pair<int, int>, double> expected;  // (token, square) -> probability
            std::vector<int> steppers;
            for (unsigned m = b.search.MovableMask(isAI); m != 0; m &= m - 1) {
                if (b.search.FreeSquares(std::countr_zero(m)) != 0) {
                    steppers.push_back(std::countr_zero(m));
                }
            }
            for (const int k : steppers) {
                const std::uint64_t squares = b.search.FreeSquares(k);
                for (std::uint64_t s = squares; s != 0; s &= s - 1) {
                    expected[{k, std::countr_zero(s)}] =
                        1.0 / static_cast<double>(steppers.size()) / std::popcount(squares);
                }
            }
            ASSERT_FALSE(expected.empty()) << c.name;
            std::map<std::pair<int, int>, int> counts;
            for (int i = 0; i < kDraws; ++i) {
                const auto step = RandomStep(b.playout, PlayoutBoard::Side(isAI), random);
                ASSERT_GE(step.Token, 0) << c.name;
                const std::pair<int, int> cell{b.SetupTokenOf(step.Token), step.To};
                ASSERT_TRUE(expected.contains(cell))
                    << c.name << ": token " << cell.first << " to square " << cell.second;
                ++counts[cell];
            }
            double chiSquare = 0;
            for (const auto& [cell, p] : expected) {
                const double e = p * kDraws;
                const double d = counts[cell] - e;
                chiSquare += d * d / e;
            }
            const double freedom = static_cast<double>(expected.size()) - 1;
            EXPECT_LE(chiSquare, freedom + 6 * std::sqrt(2 * freedom))
                << c.name << (isAI ? ", second side" : ", first side") << " over "
                << expected.size() << " steps";
        }
    }
}

}  // namespace
}  // namespace Zelbar::Match::Solo::AIs
