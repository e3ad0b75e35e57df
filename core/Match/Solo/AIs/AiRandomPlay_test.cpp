// Opponents playing whole matches against each other: every move they emit must be legal.
#include <gtest/gtest.h>

#include <memory>

#include "AiTestSupport.h"
#include "Match/MatchFactory.h"
#include "Match/MatchRules.h"
#include "Match/Solo/AIs/Easy.h"
#include "Match/Solo/AIs/MonteCarlo.h"

namespace Zelbar::Match::Solo::AIs {
namespace {

using OpponentMaker = std::unique_ptr<AIable> (*)(const std::string& aiId,
                                                  const std::string& playerId, unsigned seed);

std::unique_ptr<AIable> MakeEasy(const std::string& aiId, const std::string& playerId,
                                 unsigned seed) {
    auto ai = std::make_unique<Easy>(5, 6, aiId, playerId, "white", nullptr);
    ai->Seed(seed);
    return ai;
}

std::unique_ptr<AIable> MakeMonteCarlo(const std::string& aiId, const std::string& playerId,
                                       unsigned seed) {
    // 150 iterations instead of the default 10000 keep whole matches quick while a leaf can still
    // collect the 50 play-outs that expand it.
    auto ai = std::make_unique<MonteCarlo>(5, 6, aiId, playerId, "white", nullptr, 150);
    ai->Seed(seed);
    return ai;
}

// A match that reaches the ply limit undecided counts in neither field, so the two need not add up
// to the matches played.
struct Outcomes {
    int finished = 0;
    int stuck = 0;
};

// Returns void and reports through outcomes because the ASSERT macros leave the function with a
// plain return; callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop as well.
void PlayMatch(OpponentMaker makeWhite, OpponentMaker makeBlack, unsigned seed,
               Outcomes& outcomes) {
    MatchEntity match = MatchFactory::NewMatch({"5x6", "white", "black"});
    const auto white = makeWhite("white", "black", seed);
    // A different seed from white's, so two opponents of the same kind do not draw the same
    // sequence.
    const auto black = makeBlack("black", "white", seed + 1);
    for (int ply = 0; ply < 200 && !match.IsOver(); ++ply) {
        AIable& mover = match.turnPlayerId == "white" ? *white : *black;
        // Taken before the decision so that a change made while deciding shows up before the move
        // is applied.
        const auto hash = match.GetPositionsHash();
        const auto result = Testing::DecideOnce(mover, match);
        ASSERT_EQ(match.GetPositionsHash(), hash) << "the opponent changed the live tokens";
        const auto legal = MatchRules::LegalMoves(match);
        const auto* behavior = std::get_if<AIBehaviorEntity>(&result);
        if (behavior == nullptr) {
            // Only a side without any legal move may fail to decide.
            ASSERT_TRUE(legal.empty()) << Testing::ErrorOf(result);
            ++outcomes.stuck;
            return;
        }
        const auto move = Testing::ToMove(*behavior);
        ASSERT_NE(std::find(legal.begin(), legal.end(), move), legal.end())
            << "ply " << ply << ": " << move.tokenId << " to " << move.positionX << ","
            << move.positionY << "," << move.positionZ << (move.isGoal ? " (goal)" : "");
        const auto outcome = MatchRules::ApplyMove(match, move);
        // Both opponents clear CanOpponentMove just for a perfect game, so the rules must agree
        // that such a move ends the match; a repetition is accepted too.
        if (!behavior->CanOpponentMove) {
            ASSERT_TRUE(outcome == MoveOutcome::PerfectGame || outcome == MoveOutcome::Repetition);
        }
    }
    outcomes.finished += match.IsOver() ? 1 : 0;
}

TEST(AiRandomPlayTest, EasyAgainstEasyPlaysOnlyLegalMoves) {
    Outcomes outcomes;
    for (unsigned seed = 0; seed < 40; ++seed) {
        // Steps of seven keep the seeds apart: match 0 uses 0 and 1, match 1 uses 7 and 8.
        ASSERT_NO_FATAL_FAILURE(PlayMatch(MakeEasy, MakeEasy, seed * 7, outcomes));
    }
    EXPECT_GT(outcomes.finished, 30);
}

TEST(AiRandomPlayTest, MonteCarloAgainstEasyPlaysOnlyLegalMoves) {
    Outcomes outcomes;
    for (unsigned seed = 0; seed < 4; ++seed) {
        ASSERT_NO_FATAL_FAILURE(PlayMatch(MakeEasy, MakeMonteCarlo, seed, outcomes));
        ASSERT_NO_FATAL_FAILURE(PlayMatch(MakeMonteCarlo, MakeEasy, seed + 100, outcomes));
    }
    // Eight matches are played, four with each colour for the search, so at least six must finish.
    EXPECT_GT(outcomes.finished, 5);
}

}  // namespace
}  // namespace Zelbar::Match::Solo::AIs
