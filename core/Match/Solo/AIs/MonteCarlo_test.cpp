/*
 * Tests the Monte Carlo opponent from the outside, through its three ways in: a direct search on
 * tokens, Decide on a position, and the armed event flow. The direct calls run on the test's
 * thread and return or throw. In the event flow MoveTokenRequest arms the opponent, MakeDecision
 * starts a worker, and the move or error arrives through Behavior. Low iteration counts keep most
 * searches short, and the tests also cover cancelling, destroying and re-arming an opponent while
 * it searches.
 */
#include "Match/Solo/AIs/MonteCarlo.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "AiTestSupport.h"
#include "Common/Errors.h"
#include "Match/MatchFactory.h"
#include "Match/MatchRules.h"
#include "MatchBuilder.h"

namespace Zelbar::Match::Solo::AIs {
namespace {

using Testing::MatchBuilder;

// The computer plays black, second (goal row 0).
class MonteCarloTest : public ::testing::Test {
protected:
    // The board is stored in the fixture, so the tokens are still there when the test looks at the
    // returned move. A default stop token has no source behind it and never asks for a stop.
    AIBehaviorEntity Search(MonteCarlo& ai, const MatchBuilder& board) {
        match = board.Build();
        return ai.MonteCarloSearch(match.tokens, match.TokensMap(), std::stop_token());
    }
    // Returns the opponent as a temporary that is built directly in the caller's variable, so
    // nothing has to be copied or moved.
    static MonteCarlo Opponent(int iterations) {
        return MonteCarlo(5, 6, "black", "white", "white", nullptr, iterations);
    }

    MatchEntity match;
};

// Takes the id from the start and everything else from the target, in the order column, level,
// row, goal. Tuples compare as a whole, so one check covers the complete move.
std::tuple<std::string, int, int, int, bool> Summary(const AIBehaviorEntity& b) {
    return {b.MoveFrom->id, b.MoveTo->positionX, b.MoveTo->positionY, b.MoveTo->positionZ,
            b.MoveTo->isOnGoal};
}

// b1 and b2 could both enter the goal, and the first in token order is played. The tree holds just
// the root and that one child, so even the full number of iterations adds no node. The counter
// ends at the index of the last iteration, one below their number.
TEST_F(MonteCarloTest, AGoalEntryAtTheRootIsPlayed) {
    MonteCarlo ai(5, 6, "black", "white", "white", nullptr);  // the full search
    const auto move = Search(ai, MatchBuilder()
                                     .Token("b0", "black", 3, 0, 3)
                                     .Token("w0", "white", 1, 0, 1)
                                     .Token("b1", "black", 2, 0, 0)
                                     .Token("b2", "black", 4, 0, 0));
    EXPECT_EQ(Summary(move), std::make_tuple("b1", 2, 0, 0, true));
    EXPECT_EQ(move.Score, AIable::AIWinScore);
    EXPECT_TRUE(move.CanOpponentMove);
    EXPECT_EQ(ai.LastNodeCount(), 2U);
    EXPECT_EQ(ai.NumTotalTorial, MonteCarlo::NumIterations - 1);
}

// Four black tokens already cover a white one. b4 stepping from column 2 to column 3 covers w4 as
// the fifth, which leaves white without a move. This must win over the goal entry of b3, although
// both carry the same score.
TEST_F(MonteCarloTest, APerfectGameBeatsAGoalEntry) {
    auto ai = Opponent(100);
    const auto move = Search(ai, MatchBuilder()
                                     .Token("w0", "white", 0, 0, 2)
                                     .Token("b0", "black", 0, 1, 2)
                                     .Token("w1", "white", 1, 0, 2)
                                     .Token("b1", "black", 1, 1, 2)
                                     .Token("w2", "white", 4, 0, 4)
                                     .Token("b2", "black", 4, 1, 4)
                                     .Token("w3", "white", 4, 0, 0)
                                     .Token("b3", "black", 4, 1, 0)  // could enter its goal
                                     .Token("w4", "white", 3, 0, 3)
                                     .Token("b4", "black", 2, 0, 3));
    EXPECT_EQ(Summary(move), std::make_tuple("b4", 3, 1, 3, false));
    EXPECT_FALSE(move.CanOpponentMove);
    EXPECT_EQ(move.Score, AIable::AIWinScore);
}

TEST_F(MonteCarloTest, EquallyTriedRootChildrenGoToTheLaterOne) {
    // Two moves only, tried once each: (0,4) first, then (1,5).
    auto ai = Opponent(2);
    // The corner token has three neighbours, but the diagonal one holds a stack of three and
    // cannot be entered. That leaves the two moves named above, and with equal trial counts the
    // second is played.
    const auto move = Search(ai, MatchBuilder()
                                     .Token("b0", "black", 0, 0, 5)
                                     .Token("w0", "white", 1, 0, 4)
                                     .Token("w1", "white", 1, 1, 4)
                                     .Token("w2", "white", 1, 2, 4));
    EXPECT_EQ(Summary(move), std::make_tuple("b0", 1, 0, 5, false));
    EXPECT_EQ(ai.NumTotalTorial, 1);
}

TEST_F(MonteCarloTest, TheLiveTokensAreLeftUntouched) {
    auto ai = Opponent(300);
    match = MatchFactory::NewMatch({"5x6", "white", "black"});
    const auto before = match.GetPositionsHash();
    const auto move = ai.MonteCarloSearch(match.tokens, match.TokensMap(), std::stop_token());
    EXPECT_EQ(match.GetPositionsHash(), before);
    // The returned tokens have to be copies: a caller changing them must not move a piece in the
    // match.
    EXPECT_NE(move.MoveFrom.get(), match.tokens.At(move.MoveFrom->id).get());
    // A new match has white, the first player, to move. The legality check looks at the turn, so
    // it is handed to black first.
    match.turnPlayerId = "black";
    EXPECT_TRUE(MatchRules::IsLegal(match, Testing::ToMove(move)));
}

TEST_F(MonteCarloTest, AFixedSeedReplaysTheSameSearch) {
    match = MatchFactory::NewMatch({"5x6", "white", "black"});
    std::vector<std::tuple<std::string, int, int, int, bool>> moves;
    std::vector<std::size_t> nodes;
    for (int run = 0; run < 2; ++run) {
        auto ai = Opponent(3000);
        ai.Seed(77);
        // The trial counter feeds the upper-confidence values, so both runs start from the same
        // value as well as the same seed.
        ai.NumTotalTorial = 500;
        moves.push_back(
            Summary(ai.MonteCarloSearch(match.tokens, match.TokensMap(), std::stop_token())));
        nodes.push_back(ai.LastNodeCount());
    }
    EXPECT_EQ(moves[0], moves[1]);
    EXPECT_EQ(nodes[0], nodes[1]);
    // The root and its 21 opening moves make 22 nodes. More than that means at least one child was
    // expanded in turn, so the comparison covers more than the first level.
    EXPECT_GT(nodes[0], 22U) << "the search should have grown below the root";
}

TEST_F(MonteCarloTest, AStoppedSearchFailsAsCanceled) {
    auto ai = Opponent(1000);
    match = MatchFactory::NewMatch({"5x6", "white", "black"});
    std::stop_source stop;
    stop.request_stop();
    try {
        ai.MonteCarloSearch(match.tokens, match.TokensMap(), stop.get_token());
        FAIL() << "no error";
    } catch (const Common::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Canceled");
    }
}

// Each black token has a white one on top, so the root has no children at all. The search's
// exception must arrive as a result of the event flow, and the opponent must be left disarmed.
TEST_F(MonteCarloTest, NoMoveAtTheRootReachesBehaviorAsAnError) {
    MatchBuilder board;
    for (int n = 0; n < 5; ++n) {
        board.Token("black-" + std::to_string(n), "black", n, 0, 2)
            .Token("white-" + std::to_string(n), "white", n, 1, 2);
    }
    match = board.Build();
    auto ai = Opponent(100);
    const auto result = Testing::DecideOnce(ai, match);
    EXPECT_FALSE(ai.CanMakeDecision);
    EXPECT_EQ(Testing::ErrorOf(result), "The computer has no move to search");
}

TEST_F(MonteCarloTest, MakeDecisionSearchesOnAWorkerOncePerArming) {
    MonteCarlo ai(5, 6, "black", "white", "white", nullptr);  // the full search
    match = MatchFactory::NewMatch({"5x6", "white", "black"});
    // White plays the first legal move, so that it is black's turn and the computer's answer can
    // be checked against the rules.
    MatchRules::ApplyMove(match, MatchRules::LegalMoves(match).front());
    const auto result = Testing::DecideOnce(ai, match);
    ASSERT_EQ(Testing::ErrorOf(result), "");
    EXPECT_TRUE(MatchRules::IsLegal(match, Testing::ToMove(std::get<AIBehaviorEntity>(result))));
    ai.MakeDecision();  // disarmed: no second search
    EXPECT_FALSE(ai.CanMakeDecision);
}

// The inner block destroys the opponent while a search of a million iterations is under way. Its
// destructor waits for the worker, so the plain counter can be read afterwards without a lock, and
// it must still be zero.
TEST_F(MonteCarloTest, DestroyingAnOpponentStopsItsSearchQuietly) {
    match = MatchFactory::NewMatch({"5x6", "white", "black"});
    int raised = 0;
    {
        auto ai = std::make_unique<MonteCarlo>(5, 6, "black", "white", "white", nullptr, 1000000);
        ai->Behavior.Subscribe([&](const BehaviorResult&) { ++raised; });
        ai->MoveTokenRequest(match.tokens, match.TokensMap());
        ai->MakeDecision();
    }
    EXPECT_EQ(raised, 0);
}

TEST_F(MonteCarloTest, DecideSearchesThePositionOnTheCallingThread) {
    match = MatchBuilder()
                .Token("b0", "black", 3, 0, 3)
                .Token("w0", "white", 1, 0, 1)
                .Token("b1", "black", 2, 0, 0)
                .Token("b2", "black", 4, 0, 0)
                .Turn("black")
                .Build();
    auto ai = Opponent(200);
    const Position position = Position::BoardOf(match);
    const Move move = ai.Decide(position);
    EXPECT_EQ(move,
              (Move{2, static_cast<std::int8_t>(position.Geometry().SquareOf(2, 0)), 0, true}));
    EXPECT_TRUE(position.IsLegal(move));
    EXPECT_EQ(ai.NumTotalTorial, 199);
    EXPECT_FALSE(ai.CanMakeDecision) << "deciding does not arm the event flow";

    // On the calling thread a stop shows up as an exception from Decide itself, not as a raised
    // result.
    std::stop_source stop;
    stop.request_stop();
    auto opening = Opponent(1000);
    const Position start = Position::BoardOf(MatchFactory::NewMatch({"5x6", "black", "white"}));
    EXPECT_THROW(opening.Decide(start, stop.get_token()), Common::InvalidOperationError);
}

TEST_F(MonteCarloTest, TwoOpponentsKeepTheirOwnIterationCounts) {
    match = MatchFactory::NewMatch({"5x6", "white", "black"});
    auto first = Opponent(30);
    auto second = Opponent(70);
    first.MonteCarloSearch(match.tokens, match.TokensMap(), std::stop_token());
    second.MonteCarloSearch(match.tokens, match.TokensMap(), std::stop_token());
    EXPECT_EQ(first.NumTotalTorial, 29);
    EXPECT_EQ(second.NumTotalTorial, 69);
}

TEST_F(MonteCarloTest, ReArmingDuringASearchEndsTheOldOneQuietly) {
    match = MatchFactory::NewMatch({"5x6", "white", "black"});
    MatchRules::ApplyMove(match, MatchRules::LegalMoves(match).front());
    auto ai = std::make_unique<MonteCarlo>(5, 6, "black", "white", "white", nullptr, 20000);
    std::mutex mutex;
    std::condition_variable raised;
    std::vector<BehaviorResult> results;
    // The handler runs on the worker thread while the test thread waits, so the list is guarded by
    // the mutex and each new result wakes the waiter.
    ai->Behavior.Subscribe([&](const BehaviorResult& result) {
        std::lock_guard lock(mutex);
        results.push_back(result);
        raised.notify_all();
    });
    for (int arming = 0; arming < 2; ++arming) {
        ai->MoveTokenRequest(match.tokens, match.TokensMap());
        ai->MakeDecision();
    }
    {
        std::unique_lock lock(mutex);
        // The condition is checked before sleeping too, so a result that came in before this line
        // is not missed. The time limit turns a hang into a failure.
        ASSERT_TRUE(
            raised.wait_for(lock, std::chrono::minutes(2), [&] { return !results.empty(); }));
    }
    ai.reset();  // joins the worker: nothing more can arrive
    ASSERT_FALSE(results.empty());
    // The number of results is left open: the first search may finish before the second arming and
    // then delivers its move as well. What may not appear is a cancellation reported as an error.
    for (const auto& result : results) {
        EXPECT_EQ(Testing::ErrorOf(result), "");
    }
}

}  // namespace
}  // namespace Zelbar::Match::Solo::AIs
