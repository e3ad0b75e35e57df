/*
 * Checks the search tree on small hand-built boards and on whole random games. Grow packs a match
 * record into a fresh tree, and the tests then call Expand, Evaluate, NextChildNode,
 * MostTriedChild and Playout on it and read the nodes directly. Some write trial and win counts
 * into nodes by hand, so that a choice can be checked without running a search. The last group is
 * statistical: it compares outcome shares of Playout with a slower game played through the AI
 * helpers and with stored counts. All tests share the fixture's random source, trial counter and
 * stop source.
 */
#include "Match/Solo/AIs/MonteCarloTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <random>
#include <set>

#include "AiTestSupport.h"
#include "Common/Errors.h"
#include "Match/MatchFactory.h"
#include "MatchBuilder.h"

namespace Zelbar::Match::Solo::AIs {
namespace {

using Testing::MatchBuilder;

using Testing::ProbeAI;

// A tree over a given position; the computer plays black, second (goal row 0).
class MonteCarloTreeTest : public ::testing::Test {
protected:
    // Must run before anything touches the tree. The tree keeps references to setup, random and
    // totalTrial, so these live in the fixture, declared ahead of the tree, and are destroyed
    // after it. A second call replaces the position and tree but carries the random sequence on.
    void Grow(const MatchEntity& position) {
        match = position;
        setup = MakeSearchSetup(ai, match.tokens);
        tree.emplace(setup, PackPosition(setup, match.tokens, match.TokensMap()), random,
                     totalTrial);
    }
    // Valid only after the root is expanded: children lie side by side from FirstChild, so the
    // n-th generated move is a plain offset. The reference points into the node array and must not
    // be kept across a call that adds nodes.
    const MonteCarloTree::Node& Child(int n) const {
        return tree->At(tree->At(0).FirstChild + static_cast<std::uint32_t>(n));
    }
    // Turns a move into text of the form "id column-level-row", so "b1 302" is b1 going to column
    // 3, level 0, row 2. A goal entry gets no digits. The root has no previous move and its
    // negative Token would not be a usable index here.
    std::string MoveOf(const MonteCarloTree::Node& node) const {
        const auto& move = node.PreviousBehavior;
        const auto& id = match.tokens.EntryAt(static_cast<std::size_t>(move.Token)).first;
        if (move.Kind == SearchMoveKind::Goal) {
            return id + " goal";
        }
        return id + " " + std::to_string(setup.Column[static_cast<std::size_t>(move.Square)]) +
               std::to_string(move.Level) +
               std::to_string(setup.Row[static_cast<std::size_t>(move.Square)]);
    }

    ProbeAI ai{5, 6, "black", "white", "white", nullptr};
    std::mt19937_64 seeder{9};
    SearchRandom random{seeder};
    // Stands in for the iteration count that the search keeps. With 100 the base-ten logarithm in
    // the upper-confidence value is 2; a test may change it at any time, because the tree reads it
    // by reference.
    std::atomic<int> totalTrial{100};
    MatchEntity match;
    SearchSetup setup;
    std::optional<MonteCarloTree> tree;
    std::stop_source stop;
};

// b0 in the corner has three neighbours, b1 on top of w0 has all eight, and b2 lies under b3 and
// so has no move, which gives 14 children. For each token the order is row + 1, row - 1, column +
// 1, column - 1, then the diagonals; the tie rules of the tree depend on this order.
TEST_F(MonteCarloTreeTest, ExpansionGivesEveryMovableTokensSquareMovesInOrder) {
    Grow(MatchBuilder()
             .Token("b0", "black", 0, 0, 5)
             .Token("w0", "white", 2, 0, 2)
             .Token("b1", "black", 2, 1, 2)
             .Token("b2", "black", 4, 0, 5)
             .Token("b3", "black", 4, 1, 5)
             .Build());
    tree->Expand(0);
    std::vector<std::string> moves;
    for (int n = 0; n < tree->At(0).NumChildren; ++n) {
        moves.push_back(MoveOf(Child(n)));
        EXPECT_FALSE(Child(n).IsEnd);
        EXPECT_FALSE(Child(n).IsAITurn);
        EXPECT_EQ(Child(n).Score, 0);
    }
    EXPECT_EQ(moves, (std::vector<std::string>{"b0 004", "b0 105", "b0 104",  //
                                               "b1 203", "b1 201", "b1 302", "b1 102", "b1 303",
                                               "b1 103",            //
                                               "b1 301", "b1 101",  //
                                               "b3 404", "b3 305", "b3 304"}));
}

// Both b1 and b2 stand on goal row 0, yet only the first in token order becomes a child, and the
// ordinary moves of b0 are left out as well. The entry ends the game, so the child keeps its
// parent's position unchanged.
TEST_F(MonteCarloTreeTest, ExpansionOffersOnlyTheFirstGoalEntry) {
    Grow(MatchBuilder()
             .Token("b0", "black", 3, 0, 3)
             .Token("b1", "black", 1, 0, 0)
             .Token("b2", "black", 2, 0, 0)
             .Token("w0", "white", 2, 0, 1)
             .Build());
    tree->Expand(0);
    ASSERT_EQ(tree->At(0).NumChildren, 1);
    EXPECT_EQ(MoveOf(Child(0)), "b1 goal");
    EXPECT_TRUE(Child(0).IsEnd);
    EXPECT_EQ(Child(0).Score, AIable::AIWinScore);
    EXPECT_EQ(Child(0).Position, tree->At(0).Position);
}

// A leaf answers its first 49 evaluations without growing, and the fiftieth adds its children. The
// next 40 are shared among 21 children, so none can come near 50 trials and the node count has to
// stand still.
TEST_F(MonteCarloTreeTest, ALeafIsExpandedAtItsFiftiethEvaluationOnly) {
    Grow(MatchFactory::NewMatch({"5x6", "white", "black"}));
    for (int i = 0; i < 49; ++i) {
        tree->Evaluate(0, stop.get_token());
    }
    EXPECT_EQ(tree->At(0).NumTrial, 49);
    EXPECT_EQ(tree->At(0).NumChildren, 0);
    EXPECT_EQ(tree->NodeCount(), 1U);
    tree->Evaluate(0, stop.get_token());
    EXPECT_EQ(tree->At(0).NumTrial, 50);
    const auto children = tree->At(0).NumChildren;
    EXPECT_EQ(children, 21);  // black's opening square moves
    for (int i = 0; i < 40; ++i) {
        tree->Evaluate(0, stop.get_token());
    }
    EXPECT_EQ(tree->At(0).NumChildren, children);
    EXPECT_EQ(tree->NodeCount(), 1U + children);  // no child has reached 50 trials yet
    // The sum is 40 and not 41, because the evaluation that expands the root is counted at the
    // root but not at any child.
    int childTrials = 0;
    for (int n = 0; n < children; ++n) {
        childTrials += Child(n).NumTrial;
    }
    EXPECT_EQ(childTrials, 40);
}

// The root's only child is the goal entry of b0. Both nodes see the same five black wins, but Wins
// is counted for the side to move at each node: black at the root gives 5, white at the child
// gives 0.
TEST_F(MonteCarloTreeTest, WinsCountOutcomesFavouringTheSideToMove) {
    // Black enters its goal at once from every position below: each evaluation favours black.
    Grow(MatchBuilder().Token("b0", "black", 1, 0, 0).Token("w0", "white", 3, 0, 3).Build());
    tree->Expand(0);
    for (int i = 0; i < 5; ++i) {
        tree->Evaluate(0, stop.get_token());
    }
    EXPECT_EQ(tree->At(0).Wins, 5);
    EXPECT_EQ(Child(0).NumTrial, 5);
    EXPECT_EQ(Child(0).Wins, 0);
}

// Setting NumTrial to 1 by hand takes a child out of the untried set, so as many picks as there
// are children must give distinct ones whatever the random draws are. After that two children are
// marked as game ends, and the one with the lower index has to win, unlike the later-child rule
// for equal values.
TEST_F(MonteCarloTreeTest, NextChildNodeTakesAnEndChildFirstThenUntriedOnes) {
    Grow(MatchFactory::NewMatch({"5x6", "white", "black"}));
    tree->Expand(0);
    const int children = tree->At(0).NumChildren;
    std::set<std::uint32_t> picked;
    for (int n = 0; n < children; ++n) {
        const auto c = tree->NextChildNode(0);
        EXPECT_EQ(tree->At(c).NumTrial, 0);
        tree->At(c).NumTrial = 1;
        picked.insert(c);
    }
    EXPECT_EQ(picked.size(), static_cast<std::size_t>(children));
    tree->At(tree->At(0).FirstChild + 4).IsEnd = true;
    tree->At(tree->At(0).FirstChild + 7).IsEnd = true;
    EXPECT_EQ(tree->NextChildNode(0), tree->At(0).FirstChild + 4);
}

// All children start with 5 wins in 10 trials, so their values are equal and the last is taken.
// Wins belong to the opponent of the chooser, hence 4 in 10 beats 5 in 10. Once two children have
// 4, the later one is taken again.
TEST_F(MonteCarloTreeTest, UpperConfidenceTiesAndUndefinedValuesGoToTheLaterChild) {
    Grow(MatchFactory::NewMatch({"5x6", "white", "black"}));
    tree->Expand(0);
    const std::uint32_t first = tree->At(0).FirstChild;
    const std::uint32_t last = first + tree->At(0).NumChildren - 1;
    for (std::uint32_t c = first; c <= last; ++c) {
        tree->At(c).NumTrial = 10;
        tree->At(c).Wins = 5;
    }
    EXPECT_EQ(tree->NextChildNode(0), last) << "all equal";
    tree->At(first + 2).Wins = 4;  // fewer wins for the child's side: better for the chooser
    EXPECT_EQ(tree->NextChildNode(0), first + 2);
    tree->At(first + 5).Wins = 4;
    EXPECT_EQ(tree->NextChildNode(0), first + 5) << "equal best values";
    // The logarithm of zero is minus infinity, and a square root of a negative number is not a
    // number, which compares false with everything. The choice must still return a valid child in
    // that state.
    totalTrial = 0;  // log10(0): every value undefined
    EXPECT_EQ(tree->NextChildNode(0), last);
}

// The counts from the second child on are 7, 6, 7, and the result is the second 7. An equal count
// therefore replaces the earlier candidate, while a smaller one in between does not.
TEST_F(MonteCarloTreeTest, MostTriedChildPrefersTheLaterOfEquals) {
    Grow(MatchFactory::NewMatch({"5x6", "white", "black"}));
    tree->Expand(0);
    const std::uint32_t first = tree->At(0).FirstChild;
    tree->At(first + 1).NumTrial = 7;
    tree->At(first + 3).NumTrial = 7;
    tree->At(first + 2).NumTrial = 6;
    EXPECT_EQ(tree->MostTriedChild(0), first + 3);
}

// With black to move, its only token lies under w0, so the side to move is stuck and loses without
// a single move. With white to move the game is open, and only a decided result is accepted.
TEST_F(MonteCarloTreeTest, PlayoutScoresTheGameAndStopsWhenAsked) {
    Grow(MatchBuilder()
             .Token("b0", "black", 1, 0, 3)
             .Token("w0", "white", 1, 1, 3)  // black is covered and cannot move
             .Token("w1", "white", 4, 0, 1)
             .Build());
    const auto& root = tree->At(0).Position;
    EXPECT_EQ(tree->Playout(root, true, stop.get_token()), AIable::PlayerWinScore);
    for (int i = 0; i < 50; ++i) {
        const int score = tree->Playout(root, false, stop.get_token());
        EXPECT_TRUE(score == AIable::AIWinScore || score == AIable::PlayerWinScore);
    }
    // The stop source belongs to this test's own fixture object, so the request cannot reach
    // another test. The same call that returned a score above must now throw.
    stop.request_stop();
    try {
        tree->Playout(root, false, stop.get_token());
        FAIL() << "no error";
    } catch (const Common::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Canceled");
    }
}

TEST_F(MonteCarloTreeTest, PlayoutsWithMoreThanSixTokensASideEndInAWin) {
    // Seven black tokens: the play-outs pick tokens without the six-token table.
    MatchBuilder board;
    for (int n = 0; n < 7; ++n) {
        // Tokens 0 to 4 fill row 5, and tokens 5 and 6 stand at level 1 on columns 0 and 1, since
        // 5 / 5 and 6 / 5 are both 1.
        board.Token("black-" + std::to_string(n), "black", n % 5, n / 5, 5);
    }
    Grow(board.Token("white-0", "white", 0, 0, 0).Token("white-1", "white", 4, 0, 0).Build());
    // Index 1 counts the computer's wins and index 0 the player's. The side to move alternates,
    // and both counts must be above zero, which would expose a token choice that always favours
    // one side.
    std::array<int, 2> wins{};
    for (int i = 0; i < 400; ++i) {
        const int score = tree->Playout(tree->At(0).Position, i % 2 == 0, stop.get_token());
        ASSERT_TRUE(score == AIable::AIWinScore || score == AIable::PlayerWinScore);
        ++wins[score == AIable::AIWinScore ? 1 : 0];
    }
    EXPECT_GT(wins[0], 0);
    EXPECT_GT(wins[1], 0);
}

// The random game as the helpers play it on the match record: a perfect-game move or a goal
// entry of the side to move ends it, else a uniformly random token among those with a square
// move takes a uniformly random one of them.
int HelpersPlayout(ProbeAI& ai, MatchEntity match, bool isAITurn, std::mt19937_64& random) {
    const auto win = [](bool isAI) { return isAI ? AIable::AIWinScore : AIable::PlayerWinScore; };
    for (int played = 0; played < MonteCarloTree::MaxPlayoutMoves; ++played) {
        // The two winning moves are tested before any random choice, with the same effect
        // whichever applies: the side to move wins. Neither is carried out on the board.
        if (ai.PerfectGameBehavior(match.tokens, isAITurn)) {
            return win(isAITurn);
        }
        const auto movable = ai.FindMovableTokens(match.tokens, isAITurn);
        for (const auto& token : movable) {
            if (ai.CanGoal(*token, isAITurn)) {
                return win(isAITurn);
            }
        }
        // The map is built anew in each round because the tokens are moved in place below. A map
        // from the round before would show the old stacks and give wrong levels and moves.
        const auto map = match.TokensMap();
        std::vector<std::pair<TokenPtr, std::vector<TokenPtr>>> steppers;
        for (const auto& token : movable) {
            auto moves = ai.FindPossibleMoveToTokens(map, *token);
            if (!moves.empty()) {
                steppers.emplace_back(token, std::move(moves));
            }
        }
        // Tokens that are free but have no square to go to were left out above, so an empty list
        // means the side to move is stuck and the other side wins. It also keeps the modulo below
        // from dividing by zero.
        if (steppers.empty()) {
            return win(!isAITurn);
        }
        // Two independent draws: first the token, then one of its squares. A token with two moves
        // is thus as likely as one with eight, which differs from drawing evenly over all moves
        // and would shift the win rates.
        const auto& [token, moves] = steppers[random() % steppers.size()];
        const auto& to = *moves[random() % moves.size()];
        TokenEntity& live = *match.tokens.At(token->id);  // the helpers hand out copies
        live.positionX = to.positionX;
        live.positionY = to.positionY;
        live.positionZ = to.positionZ;
        isAITurn = !isAITurn;
    }
    return 0;
}

// A middle game with two-high stacks and both sides near their goals.
MatchEntity CrowdedPosition() {
    // Black already covers white-0 and white-3, while white-2 covers black-3. Games from here can
    // end by a perfect game, a goal entry or a blocked side, so more of the play-out rules count
    // than from the opening.
    return MatchBuilder()
        .Token("white-0", "white", 0, 0, 1)
        .Token("black-4", "black", 0, 1, 1)
        .Token("white-1", "white", 1, 0, 2)
        .Token("black-3", "black", 2, 0, 3)
        .Token("white-2", "white", 2, 1, 3)
        .Token("black-2", "black", 2, 0, 4)
        .Token("white-3", "white", 3, 0, 2)
        .Token("black-1", "black", 3, 1, 2)
        .Token("white-4", "white", 4, 0, 0)
        .Token("black-0", "black", 4, 0, 5)
        .Build();
}

// The search's play-outs against the helpers' game, from the opening and from a crowded
// position: the share of the computer's wins must agree within four standard errors of the
// difference of two binomial shares.
TEST_F(MonteCarloTreeTest, PlayoutOutcomeRatesMatchTheHelpersGame) {
    const std::vector<MatchEntity> starts = {MatchFactory::NewMatch({"5x6", "white", "black"}),
                                             CrowdedPosition()};
    for (const auto& start : starts) {
        Grow(start);
        constexpr int kSearch = 20000;
        constexpr int kHelpers = 1200;
        int searchWins = 0;
        for (int i = 0; i < kSearch; ++i) {
            searchWins +=
                tree->Playout(tree->At(0).Position, true, stop.get_token()) == AIable::AIWinScore
                    ? 1
                    : 0;
        }
        // A fixed seed, set again for each start, makes the helpers' games the same in every run.
        // Each game moves its tokens in place, so it is handed a clone of the start.
        std::mt19937_64 helperRandom(3);
        int helperWins = 0;
        for (int i = 0; i < kHelpers; ++i) {
            helperWins +=
                HelpersPlayout(ai, start.Clone(), true, helperRandom) == AIable::AIWinScore ? 1 : 0;
        }
        const double p1 = static_cast<double>(searchWins) / kSearch;
        const double p2 = static_cast<double>(helperWins) / kHelpers;
        const double pooled = static_cast<double>(searchWins + helperWins) / (kSearch + kHelpers);
        // The smaller sample decides the width. At a share of 0.5 this is the root of 0.25 *
        // (1/20000 + 1/1200), about 0.015, so the two shares may differ by about 0.06.
        const double error = std::sqrt(pooled * (1.0 - pooled) * (1.0 / kSearch + 1.0 / kHelpers));
        EXPECT_LE(std::abs(p1 - p2), 4.0 * error)
            << "search " << p1 << ", helpers " << p2 << " (standard error " << error << ")";
    }
}

// Play-out outcomes against the rates the play-outs of 5511ac7 gave over eight million
// play-outs per case (seeds 9 and 10): the first side's wins, the second side's wins and the
// cut-off draws must each lie within 4.5 standard errors of the difference of two binomial
// shares. A share measured as zero counts as one in eight million,
// so a single draw here fails.
TEST_F(MonteCarloTreeTest, PlayoutOutcomeRatesMatchTheEarlierPlayouts) {
    struct Case {
        const char* name;
        MatchEntity start;
        bool isAITurn;
        std::array<int, 3> before;  // first side's wins, second side's wins, draws
    };
    constexpr int kBefore = 8000000;
    // Each row of counts adds up to kBefore. The cases differ in the side to move as well as the
    // position, so a mix-up of the two sides would show up as swapped shares.
    const std::vector<Case> cases = {
        {"opening, first side to move",
         MatchFactory::NewMatch({"5x6", "white", "black"}),
         false,
         {4045413, 3954587, 0}},
        {"crowded, second side to move", CrowdedPosition(), true, {2113416, 5886584, 0}},
    };
    constexpr int kPlayouts = 60000;
    for (const auto& c : cases) {
        Grow(c.start);
        std::array<int, 3> now{};
        for (int i = 0; i < kPlayouts; ++i) {
            const int score = tree->Playout(tree->At(0).Position, c.isAITurn, stop.get_token());
            // The computer plays black, the second side.
            ++now[score == AIable::PlayerWinScore ? 0 : score == AIable::AIWinScore ? 1 : 2];
        }
        for (std::size_t k = 0; k < 3; ++k) {
            // With a stored count of zero p0 is 1.25e-7 and the allowed gap about 6.5e-6, while
            // one draw in 60000 games is already 1.7e-5. For the opening's near-even shares the
            // allowed gap is about 0.009.
            const double p0 = std::max(1.0, static_cast<double>(c.before[k])) / kBefore;
            const double p = static_cast<double>(now[k]) / kPlayouts;
            const double error = std::sqrt(p0 * (1.0 - p0) * (1.0 / kPlayouts + 1.0 / kBefore));
            EXPECT_LE(std::abs(p - p0), 4.5 * error)
                << c.name << ", outcome " << k << ": now " << p << ", before " << p0
                << " (standard error " << error << ")";
        }
    }
}

// Nodes are stored by value in one array, so their size scales the memory of the whole search. The
// counters, the child index and the four one-byte fields take 16 bytes, which leaves 16 for the
// move and the packed position together.
TEST_F(MonteCarloTreeTest, NodesStaySmall) {
    EXPECT_LE(sizeof(MonteCarloTree::Node), 32U);
}

}  // namespace
}  // namespace Zelbar::Match::Solo::AIs
