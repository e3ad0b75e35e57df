/*
 * Runs the Hard opponent with the shipped policy and checks the moves it returns. Prepared
 * positions test its forced play with the checks on and with the tree alone; other tests cover
 * repeatable self-play, stopping, a decision on the worker thread and refused constructions. Most
 * tests call Decide directly on the test's thread, with a fixed iteration count where the result
 * must not depend on the machine's speed.
 */
#include "Match/Solo/AIs/Hard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include "AiTestSupport.h"
#include "Common/Errors.h"
#include "ForcedPositions.h"
#include "Learning/AgentRuntime.h"
#include "Learning/MlpModelFile.h"
#include "Learning/ZelbarAgent.h"
#include "Match/MatchRules.h"

namespace Zelbar::Match::Solo::AIs {
namespace {

using Testing::ForcedPosition;

// The shipped policy behind an agent, as the game hands it to its opponents.
struct ShippedPolicy {
    ShippedPolicy()
        : Runtime(std::make_shared<Learning::MlpPolicy>(
              Learning::MlpModelFile::LoadGamePolicy(ZELBAR_SHIPPED_POLICY))),
          Agent(&Runtime) {}
    // Agent keeps a pointer to Runtime, so Runtime is declared first and destroyed last.
    Learning::AgentRuntime Runtime;
    Learning::ZelbarAgent Agent;
};

ShippedPolicy& Shipped() {
    // Built on the first call and shared by all tests, so the network file is loaded once.
    static ShippedPolicy shipped;
    return shipped;
}

Hard White(HardSettings settings) {
    // Hard holds an atomic and cannot be moved; returning the temporary directly builds it in the
    // caller's variable.
    return Hard(5, 6, "white", "black", "white", &Shipped().Agent, std::move(settings));
}

std::pair<int, int> Destination(const Position& position, const Move& move) {
    if (move.IsGoal) {
        return {-1, -1};
    }
    const auto square = static_cast<std::size_t>(move.Square);
    return {position.Geometry().Column[square], position.Geometry().Row[square]};
}

// The label tells apart cases that use the same position with different settings.
struct HardCase {
    ForcedPosition Position;
    HardSettings Settings;
    std::string Label;
};

std::vector<HardCase> Cases() {
    std::vector<HardCase> cases;
    for (const auto& position : Testing::WinningPositions()) {
        // WinMoves and LossMoves keep their defaults of 3 and 2. A win found by the first check is
        // returned before a tree is built; in the defending positions the second check marks the
        // losing moves, and 64 iterations choose among the rest.
        cases.push_back({position, {.Iterations = 64}, "Checked"});
    }
    for (const auto& position : Testing::DefendingPositions()) {
        cases.push_back({position, {.Iterations = 64}, "Checked"});
    }
    // The search alone, its forced-line check off: the tree's exact ends must do.
    const HardSettings treeOnly{.Iterations = 3000, .WinMoves = 0, .LossMoves = 0};
    cases.push_back({Testing::WinningPositions()[0], treeOnly, "TreeOnly"});
    cases.push_back({Testing::WinningPositions()[1], treeOnly, "TreeOnly"});
    cases.push_back({Testing::DefendingPositions()[0], treeOnly, "TreeOnly"});
    return cases;
}

class HardForcedTest : public ::testing::TestWithParam<HardCase> {};

TEST_P(HardForcedTest, PlaysTheWinOrTheOnlyDefence) {
    const HardCase& c = GetParam();
    Hard hard = White(c.Settings);
    // The seed fixes the noise in the root's priors, so a case gives the same move on each run.
    hard.Seed(11);
    const Position position = Position::FromMatch(c.Position.Match);
    const Move move = hard.Decide(position);
    ASSERT_TRUE(position.IsLegal(move));
    // Move.Token is an index into the match's tokens; the expected token is given by its id.
    EXPECT_EQ(c.Position.Match.tokens.EntryAt(static_cast<std::size_t>(move.Token)).first,
              c.Position.Token);
    const auto& allowed = c.Position.Moves;
    EXPECT_NE(std::find(allowed.begin(), allowed.end(), Destination(position, move)), allowed.end())
        << "played " << Destination(position, move).first << ","
        << Destination(position, move).second;
}

INSTANTIATE_TEST_SUITE_P(Positions, HardForcedTest, ::testing::ValuesIn(Cases()),
                         [](const auto& param) {
                             // Test names must be unique within a suite, and the first two winning
                             // positions and the first defending one appear twice.
                             return param.param.Position.Name + param.param.Label;
                         });

// Hard against itself from the opening, each side with its own opponent.
std::vector<Move> SelfPlay(std::uint64_t seed, int plies) {
    // New opponents for each call, so their random generators start again from the given seeds:
    // seed 5 gives white 5 and black 6.
    Hard white = White({.Iterations = 150});
    Hard black(5, 6, "black", "white", "white", &Shipped().Agent, {.Iterations = 150});
    white.Seed(seed);
    black.Seed(seed + 1);
    Position position = Position::Opening(5, 6);
    std::vector<Move> moves;
    for (int ply = 0; ply < plies && !position.IsOver(); ++ply) {
        Hard& side = position.SideToMove() == 0 ? white : black;
        moves.push_back(side.Decide(position));
        // Checked before Apply, while position is still the one the move was chosen for.
        EXPECT_TRUE(position.IsLegal(moves.back()));
        position.Apply(moves.back());
    }
    return moves;
}

TEST(HardTest, ASeedAndAnIterationCountRepeatTheGame) {
    // An iteration count above 0 takes the clock out of Decide, so both games of up to eight plies
    // draw the same numbers and search equally far.
    EXPECT_EQ(SelfPlay(5, 8), SelfPlay(5, 8));
}

TEST(HardTest, AStopEndsTheSearchWithALegalMove) {
    // With a count set there is no deadline, and 50 million iterations are far beyond 30
    // milliseconds, so the stop is what ends the search.
    Hard hard = White({.Iterations = 50'000'000});
    const Position position = Position::Opening(5, 6);
    std::stop_source stop;
    // Declared after stop, so the thread is joined before the stop source it refers to is
    // destroyed.
    std::jthread stopper([&stop] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        stop.request_stop();
    });
    const Move move = hard.Decide(position, stop.get_token());
    EXPECT_TRUE(position.IsLegal(move));
    EXPECT_LT(hard.LastIterations(), 50'000'000);
}

TEST(HardTest, AStoppedTokenStillGivesALegalMove) {
    Hard hard = White({});
    std::stop_source stop;
    stop.request_stop();
    const Position position = Position::Opening(5, 6);
    EXPECT_TRUE(position.IsLegal(hard.Decide(position, stop.get_token())));
    // Start has already expanded the root when the loop sees the stop, so Best can choose by prior
    // with no iteration done.
    EXPECT_EQ(hard.LastIterations(), 0);
}

TEST(HardTest, DecidesOnItsWorkerForAMatch) {
    Hard hard(5, 6, "black", "white", "white", &Shipped().Agent, {.Milliseconds = 20});
    const MatchEntity match = Testing::WithTokens({{0, 2}, {1, 0}, {2, 0}, {3, 0}, {4, 0}},
                                                  {{4, 5}, {3, 5}, {2, 5}, {1, 5}, {0, 0}})
                                  .Turn("black")
                                  .Build();
    const auto result = Testing::DecideOnce(hard, match);
    // Asserted before std::get, which would throw if the result held an exception.
    ASSERT_EQ(Testing::ErrorOf(result), "");
    const auto move = Testing::ToMove(std::get<AIBehaviorEntity>(result));
    EXPECT_TRUE(MatchRules::IsLegal(match, move));
    // black-4 stands in its goal row: entering wins at once.
    EXPECT_EQ(move.tokenId, "black-4");
    EXPECT_TRUE(move.isGoal);
}

TEST(HardTest, RefusesWhatItCannotPlay) {
    // The agent is a valid one here, so the board size alone causes the refusal.
    EXPECT_THROW(Hard(6, 7, "white", "black", "white", &Shipped().Agent),
                 Zelbar::Common::InvalidOperationError);
    // This runtime is given no policy network, so the cast in PolicyOf yields null and the
    // constructor throws, as it does for a null agent.
    Learning::AgentRuntime heuristics;
    Learning::ZelbarAgent agent(&heuristics);
    EXPECT_THROW(Hard(5, 6, "white", "black", "white", &agent),
                 Zelbar::Common::InvalidOperationError);
    EXPECT_THROW(Hard(5, 6, "white", "black", "white", nullptr),
                 Zelbar::Common::InvalidOperationError);
}

}  // namespace
}  // namespace Zelbar::Match::Solo::AIs
