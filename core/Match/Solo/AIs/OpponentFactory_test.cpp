/*
 * Checks that Create builds the type each name stands for, sets the goal rows by who moves first,
 * and throws InvalidOperationError for unusable boards or agents. Each runtime is declared before
 * the agent attached to it, so that it outlives the agent.
 */
#include "Match/Solo/AIs/OpponentFactory.h"

#include <gtest/gtest.h>

#include "Common/Errors.h"
#include "Learning/AgentRuntime.h"
#include "Learning/MlpModelFile.h"
#include "Learning/ZelbarAgent.h"
#include "Match/Solo/AIs/Easy.h"
#include "Match/Solo/AIs/Hard.h"
#include "Match/Solo/AIs/MonteCarlo.h"
#include "Match/Solo/AIs/Normal.h"

namespace Zelbar::Match::Solo::AIs {
namespace {

using Zelbar::Common::InvalidOperationError;

TEST(OpponentFactoryTest, EachDifficultyNamesItsOpponent) {
    Learning::AgentRuntime runtime;
    Learning::ZelbarAgent agent(&runtime);
    const auto make = [&](std::string_view name) {
        return OpponentFactory::Create(name, 5, 6, "cpu", "me", "me", &agent);
    };
    // The temporary opponent dies at the end of the statement, so the cast pointer is only
    // compared with null.
    EXPECT_NE(dynamic_cast<Easy*>(make("Easy").get()), nullptr);
    EXPECT_NE(dynamic_cast<MonteCarlo*>(make("MonteCarlo").get()), nullptr);
    const auto normal = make("Normal");
    EXPECT_NE(dynamic_cast<Normal*>(normal.get()), nullptr);
    EXPECT_EQ(normal->AiGoalZPosition, 0);  // the human moves first
    EXPECT_EQ(normal->PlayerGoalZPosition, 5);
    for (auto name : OpponentFactory::Difficulties) {
        EXPECT_TRUE(OpponentFactory::IsKnown(name));
    }
}

TEST(OpponentFactoryTest, HardSearchesWithThePolicyOfTheAgentsRuntime) {
    Learning::AgentRuntime runtime(std::make_shared<Learning::MlpPolicy>(
        Learning::MlpModelFile::LoadGamePolicy(ZELBAR_SHIPPED_POLICY)));
    Learning::ZelbarAgent agent(&runtime);
    // Here "cpu" is the first player, so its goal is row 5, where the second-moving computer above
    // has row 0.
    const auto hard = OpponentFactory::Create("Hard", 5, 6, "cpu", "me", "cpu", &agent);
    EXPECT_NE(dynamic_cast<Hard*>(hard.get()), nullptr);
    EXPECT_EQ(hard->AiGoalZPosition, 5);
    Learning::AgentRuntime heuristics;  // the agents' own rules, no network
    Learning::ZelbarAgent withoutPolicy(&heuristics);
    EXPECT_THROW(OpponentFactory::Create("Hard", 5, 6, "cpu", "me", "me", &withoutPolicy),
                 InvalidOperationError);
    // This agent has a policy, so the 6x7 board alone causes the refusal.
    EXPECT_THROW(OpponentFactory::Create("Hard", 6, 7, "cpu", "me", "me", &agent),
                 InvalidOperationError);
}

TEST(OpponentFactoryTest, RefusesUnknownNamesAndANormalWithoutAnAgent) {
    EXPECT_FALSE(OpponentFactory::IsKnown("easy"));
    EXPECT_THROW(OpponentFactory::Create("Hard", 5, 6, "cpu", "me", "me", nullptr),
                 InvalidOperationError);
    EXPECT_THROW(OpponentFactory::Create("Normal", 5, 6, "cpu", "me", "me", nullptr),
                 InvalidOperationError);
    // A non-null agent without a runtime reaches the second half of the factory's agent check.
    Learning::ZelbarAgent detached;
    EXPECT_THROW(OpponentFactory::Create("Normal", 5, 6, "cpu", "me", "me", &detached),
                 InvalidOperationError);
}

TEST(OpponentFactoryTest, RefusesANormalOnABoardOtherThanFiveBySix) {
    Learning::AgentRuntime runtime;
    Learning::ZelbarAgent agent(&runtime);
    // Caught by hand because EXPECT_THROW checks the type and not the text, which has to name the
    // requested size.
    try {
        OpponentFactory::Create("Normal", 6, 7, "cpu", "me", "me", &agent);
        FAIL() << "no error";
    } catch (const InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "The Normal opponent plays the 5x6 board only, not 6x7");
    }
    // Built directly, without the factory's check, and with only the depth wrong, so the
    // constructor itself has to refuse.
    EXPECT_THROW(Normal(5, 7, "cpu", "me", "me", &agent), InvalidOperationError);
    EXPECT_NO_THROW(OpponentFactory::Create("Easy", 6, 7, "cpu", "me", "me", nullptr));
}

}  // namespace
}  // namespace Zelbar::Match::Solo::AIs
