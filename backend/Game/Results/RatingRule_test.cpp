#include "Game/Results/RatingRule.h"

#include <gtest/gtest.h>

namespace Zelbar::Backend::Game::Results {
namespace {

using Result = RatingRule::Result;

TEST(RatingRuleTest, EloWithTheFloorAndAMinimumGain) {
    const RatingRule rule(32);
    struct Case {
        int own;
        int opponent;
        Result result;
        int expected;
    };
    const std::vector<Case> cases = {
        {0, 0, Result::Win, 16},    // everyone starts at 0 and a win climbs
        {0, 0, Result::Lose, 0},    // the floor
        {0, 0, Result::Draw, 0},    // equals draw: no change
        {10, 0, Result::Lose, 0},   // would go below 0
        {40, 60, Result::Win, 57},  // the underdog gains more than half of K
        {60, 40, Result::Lose, 43},       {1000, 1000, Result::Draw, 1000},
        {1016, 1000, Result::Draw, 1015},  // the stronger loses a little on a draw
        {1000, 1016, Result::Draw, 1001}, {3000, 0, Result::Win, 3001},   // a win always gains
        {0, 3000, Result::Lose, 0},       {3000, 0, Result::Lose, 2968},  // an upset costs nearly K
    };
    for (const auto& test : cases) {
        EXPECT_EQ(rule.Next(test.own, test.opponent, test.result), test.expected)
            << test.own << " against " << test.opponent;
    }
}

TEST(RatingRuleTest, KScalesTheChange) {
    EXPECT_EQ(RatingRule(10).Next(500, 500, Result::Win), 505);
    EXPECT_EQ(RatingRule(10).Next(500, 500, Result::Lose), 495);
}

}  // namespace
}  // namespace Zelbar::Backend::Game::Results
