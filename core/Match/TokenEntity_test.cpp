/*
 * Checks the token's copying, stacking, climbing, mirroring and kind rules on single tokens made
 * by MatchBuilder::Make, with no match around them. The stacking rules run from a table of cases,
 * one named test per row; the others state their values in place.
 */
#include "Match/TokenEntity.h"

#include <gtest/gtest.h>

#include "MatchBuilder.h"

namespace Zelbar::Match {
namespace {

using Testing::MatchBuilder;

// Equality covers the fields of the struct, so a field lost in cloning shows up here if its value
// differs from the default. Changing the copy afterwards proves that the two share no object.
TEST(TokenEntityTest, CloneIsAnIndependentCopyOfAllFields) {
    auto token = MatchBuilder::Make("a-1", "a", 1, 2, 3, 2, 4);
    token->isOnGoal = true;
    auto copy = TokenEntity::CloneEntity(*token);
    EXPECT_EQ(*copy, *token);
    copy->positionX = 4;
    EXPECT_EQ(token->positionX, 1);
}

// One pair of tokens and the expected answers. The upper and lower names are only roles: in the
// SameLevel and Below rows the "upper" token is not higher.
struct StackCase {
    const char* name;
    int upperY, upperHeight, lowerY, lowerHeight;
    bool sameSquare;
    bool isUpperOf;
    bool isOn;
};

class TokenStackTest : public testing::TestWithParam<StackCase> {};

TEST_P(TokenStackTest, UpperAndOnTests) {
    const auto& c = GetParam();
    auto upper = MatchBuilder::Make("u", "a", 2, c.upperY, 2, c.upperHeight);
    // Column 3 instead of 2 is enough to put the tokens on different squares, as the row is the
    // same for both.
    auto lower = MatchBuilder::Make("l", "b", c.sameSquare ? 2 : 3, c.lowerY, 2, c.lowerHeight);
    EXPECT_EQ(upper->IsUpperOf(*lower), c.isUpperOf);
    EXPECT_EQ(upper->IsOn(*lower), c.isOn);
}

// The rows separate the two queries: TwoAbove is higher without being directly on. OnTallDie is
// accepted through the tops and TallOnOrdinary through the levels, so both halves of IsOn are
// needed. The last argument names each test after its row.
INSTANTIATE_TEST_SUITE_P(Cases, TokenStackTest,
                         testing::Values(StackCase{"DirectlyOnOrdinary", 1, 1, 0, 1, true, true,
                                                   true},
                                         StackCase{"TwoAbove", 2, 1, 0, 1, true, true, false},
                                         StackCase{"SameLevel", 0, 1, 0, 1, true, false, false},
                                         StackCase{"Below", 0, 1, 1, 1, true, false, false},
                                         StackCase{"OnTallDie", 2, 1, 0, 2, true, true, true},
                                         StackCase{"TallOnOrdinary", 1, 2, 0, 1, true, true, true},
                                         StackCase{"OtherSquare", 1, 1, 0, 1, false, false, false}),
                         [](const auto& param) { return param.param.name; });

TEST(TokenEntityTest, CanBeDestinationComparesTopLevelWithJumpPowerStrictly) {
    auto top = MatchBuilder::Make("t", "a", 0, 1, 0);  // top level 2
    // A jump power of 3 exceeds the top level of 2; a jump power equal to it is refused.
    EXPECT_TRUE(top->CanBeDestination(*MatchBuilder::Make("m", "b", 1, 0, 0, 1, 3)));
    EXPECT_FALSE(top->CanBeDestination(*MatchBuilder::Make("m", "b", 1, 0, 0, 1, 2)));
}

// On a 5x6 board the corner at column 0, row 0 goes to column 4, row 5. The token is made with
// jump power 3, so the expected 0 shows that it is left out of the copy, unlike the height and the
// goal flag.
TEST(TokenEntityTest, InvertedPositionMirrorsTheSquareKeepsLevelAndDropsJumpPower) {
    auto token = MatchBuilder::Make("a-0", "a", 0, 1, 0, 2, 3);
    token->isOnGoal = true;
    auto inverted = token->InvertedPositionEntity(5, 6);
    EXPECT_EQ(inverted->positionX, 4);
    EXPECT_EQ(inverted->positionZ, 5);
    EXPECT_EQ(inverted->positionY, 1);
    EXPECT_EQ(inverted->height, 2);
    EXPECT_TRUE(inverted->isOnGoal);
    EXPECT_EQ(inverted->jumpPower, 0);
    EXPECT_EQ(inverted->id, "a-0");
    EXPECT_EQ(inverted->moveType, "Normal");
}

// The pair 2/4 would be HighJump if jump power were looked at first, and 1/7 shows that a jump
// power without a kind of its own falls back to Ordinary.
TEST(TokenEntityTest, KindFollowsHeightThenJumpPower) {
    const struct {
        int height, jumpPower;
        DiceKind kind;
    } cases[] = {{2, 4, DiceKind::Tall},     {2, 3, DiceKind::Tall},
                 {1, 2, DiceKind::LowJump},  {1, 4, DiceKind::HighJump},
                 {1, 3, DiceKind::Ordinary}, {1, 7, DiceKind::Ordinary}};
    for (const auto& c : cases) {
        EXPECT_EQ(MatchBuilder::Make("t", "a", 0, 0, 0, c.height, c.jumpPower)->Kind(), c.kind)
            << c.height << "/" << c.jumpPower;
    }
}

}  // namespace
}  // namespace Zelbar::Match
