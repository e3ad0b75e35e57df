// The compact board of the search must answer every question exactly as the helpers on the
// records do: the search's decisions depend on it.
#include "Match/Solo/AIs/SearchBoard.h"

#include <gtest/gtest.h>

#include <random>

#include "AiTestSupport.h"
#include "Common/Errors.h"
#include "MatchBuilder.h"
#include "RandomPositions.h"

namespace Zelbar::Match::Solo::AIs {
namespace {

using Testing::MatchBuilder;

using Testing::ProbeAI;

// Column, level and row in the order of positionX, positionY and positionZ, so a packed move and a
// token record can be compared with one ==.
struct Placed {
    int x;
    int y;
    int z;
    bool operator==(const Placed&) const = default;
};

// Turns a packed square back into coordinates through the setup's tables. On a board of depth 6,
// square 14 is column 2, row 2, since 2 * 6 + 2 = 14.
Placed PlacedOf(const SearchSetup& setup, int square, int level) {
    return {setup.Column[static_cast<std::size_t>(square)], level,
            setup.Row[static_cast<std::size_t>(square)]};
}

TEST(SearchBoardTest, AgreesWithTheHelpersOnRandomPositions) {
    // A fixed seed gives the same positions on each run, so a failing round can be replayed.
    std::mt19937 random(2024);
    int perfectGames = 0;
    for (int round = 0; round < 3000; ++round) {
        const bool aiFirst = round % 2 == 0;
        ProbeAI ai(5, 6, "black", "white", aiFirst ? "black" : "white", nullptr);
        // The last argument runs from 4 to 30 and starts over every 27 rounds. As 27 is odd, each
        // value meets both choices of first player over the rounds.
        const auto match = Testing::RandomStackedPosition(random, 4 + round % 27);
        const auto map = match.TokensMap();
        const SearchSetup setup = MakeSearchSetup(ai, match.tokens);
        const SearchBoard board(setup, PackPosition(setup, match.tokens, map));
        for (const bool isAI : {true, false}) {
            const auto movable = ai.FindMovableTokens(match.tokens, isAI);
            std::vector<int> expectedMovable;
            std::vector<int> compactMovable;
            for (std::size_t k = 0; k < match.tokens.size(); ++k) {
                const auto& token = match.tokens.EntryAt(k).second;
                // Black is the computer here: with isAI true this picks the black tokens, with
                // isAI false the others.
                const bool mine = (token->playerId == "black") == isAI;
                if (mine && board.IsMovable(static_cast<int>(k))) {
                    compactMovable.push_back(static_cast<int>(k));
                }
                // The helpers return token records, so they are matched by id to get map indices.
                // Both lists are filled in rising k, which makes the comparison independent of the
                // order the helpers answer in.
                for (const auto& m : movable) {
                    if (m->id == token->id) {
                        expectedMovable.push_back(static_cast<int>(k));
                    }
                }
            }
            ASSERT_EQ(compactMovable, expectedMovable);

            int expectedGoal = -1;
            // The indices rise, so the first hit is the lowest one, the same token FirstGoalToken
            // finds by counting trailing zeros.
            for (int k : expectedMovable) {
                if (expectedGoal < 0 && ai.CanGoal(*match.tokens.EntryAt(k).second, isAI)) {
                    expectedGoal = k;
                }
            }
            ASSERT_EQ(board.FirstGoalToken(isAI), expectedGoal);
            ASSERT_EQ(CountBits(board.MovableMask(isAI)), static_cast<int>(movable.size()));

            for (int k : expectedMovable) {
                const auto expected =
                    ai.FindPossibleMoveToTokens(map, *match.tokens.EntryAt(k).second);
                // A square has at most eight neighbours. SquareMoves writes without a bound of its
                // own, so the array must have room for all eight.
                std::array<SearchMove, 8> moves;
                const int n = board.SquareMoves(k, moves.data());
                ASSERT_EQ(n, static_cast<int>(expected.size()));
                for (int i = 0; i < n; ++i) {
                    const auto& move = moves[static_cast<std::size_t>(i)];
                    // Entry i is compared with entry i: the order of the moves must agree too, not
                    // just the set.
                    const auto& want = *expected[static_cast<std::size_t>(i)];
                    ASSERT_EQ(PlacedOf(setup, move.Square, move.Level),
                              (Placed{want.positionX, want.positionY, want.positionZ}));
                }
            }

            const auto expected = ai.PerfectGameBehavior(match.tokens, isAI);
            const SearchMove perfect = board.PerfectGameMove(isAI);
            // Token stays -1 when there is no such move, which must coincide with an empty
            // optional from the helpers.
            ASSERT_EQ(perfect.Token >= 0, expected.has_value()) << round;
            if (expected) {
                ++perfectGames;
                const auto& token = *match.tokens.EntryAt(perfect.Token).second;
                ASSERT_EQ(token.id, expected->MoveFrom->id);
                ASSERT_EQ(PlacedOf(setup, perfect.Square, perfect.Level),
                          (Placed{expected->MoveTo->positionX, expected->MoveTo->positionY,
                                  expected->MoveTo->positionZ}));
            }
        }
    }
    // Perfect-game positions are rare enough in random play to be missed. Without this count the
    // comparison above could pass having only ever compared "no move" with "no move".
    EXPECT_GT(perfectGames, 20) << "the positions should exercise the perfect-game search";
}

// Moves b0 from the top of w0 onto w1 and checks both ends: the token left behind becomes free and
// the one landed on becomes covered. Tokens 0, 1 and 2 are w0, b0 and w1.
TEST(SearchBoardTest, ApplyKeepsStacksLinked) {
    ProbeAI ai(5, 6, "black", "white", "white", nullptr);
    const auto match = MatchBuilder()
                           .Token("w0", "white", 1, 0, 1)
                           .Token("b0", "black", 1, 1, 1)
                           .Token("w1", "white", 2, 0, 2)
                           .Build();
    const SearchSetup setup = MakeSearchSetup(ai, match.tokens);
    SearchBoard board(setup, PackPosition(setup, match.tokens, match.TokensMap()));
    EXPECT_FALSE(board.IsMovable(0));
    // Square 14 is column 2, row 2, where w1 stands at level 0, so b0 arrives at level 1.
    board.Apply({1, static_cast<std::int8_t>(2 * 6 + 2), 1, SearchMoveKind::Square});
    EXPECT_TRUE(board.IsMovable(0));
    EXPECT_FALSE(board.IsMovable(2));
    std::array<SearchMove, 8> moves;
    const int n = board.SquareMoves(0, moves.data());
    // Column 1, row 1 is an inner square with all eight neighbours, and no stack around it has
    // three elements, so none is refused.
    ASSERT_EQ(n, 8);
    // Entry 4 in neighbour order is the stack just built from w1 and b0, so w0 would land on it at
    // level 2.
    EXPECT_EQ(PlacedOf(setup, moves[4].Square, moves[4].Level), (Placed{2, 2, 2}));
}

TEST(SearchBoardTest, RefusesPositionsOutsideTheSoloSetting) {
    ProbeAI ai(5, 6, "black", "white", "white", nullptr);
    struct Case {
        const char* name;
        MatchBuilder board;
    };
    // Each case breaks one condition: a height of 2, an obstacle, an owner who is neither black
    // nor white, and a token at level 1 with nothing at level 0 below it.
    std::vector<Case> cases = {
        {"tall die", MatchBuilder().Token("w0", "white", 0, 0, 0, 2)},
        {"obstacle", MatchBuilder().Token("w0", "white", 0, 0, 0).Obstacle("o", 1, 0, 1)},
        {"a third player", MatchBuilder().Token("g0", "green", 0, 0, 0)},
        {"a gap in a stack", MatchBuilder().Token("w0", "white", 0, 1, 0)},
    };
    for (const auto& c : cases) {
        const auto match = c.board.Build();
        // Setup and packing share one block because either may be the step that refuses; the test
        // does not fix which.
        EXPECT_THROW(
            {
                const auto setup = MakeSearchSetup(ai, match.tokens);
                PackPosition(setup, match.tokens, match.TokensMap());
            },
            Common::InvalidOperationError)
            << c.name;
    }
}

}  // namespace
}  // namespace Zelbar::Match::Solo::AIs
