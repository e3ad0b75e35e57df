/*
 * Checks layout generation, obstacle placement, dice dealing and the starting rule. The generators
 * are seeded differently on each run, so the assertions state properties that must hold for any
 * draw instead of comparing with fixed layouts. The helpers below express those properties, and
 * the layout and obstacle tests share them.
 */
#include "Game/Creation/VarietyLayoutGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Game/Creation/DiceMix.h"
#include "Game/Creation/ObstaclePlacer.h"
#include "Game/Creation/StartPositionRule.h"
#include "Match/Common/MatchUtil.h"

namespace Zelbar::Backend::Game::Creation {
namespace {

using Match::Common::MatchUtil;

// Counts by shape, since a DiceShape does not keep the kind it came from. This works only while
// each special kind differs from the ordinary one in height or jump power.
int SpecialsOf(const std::vector<DiceShape>& dice) {
    return static_cast<int>(std::count_if(dice.begin(), dice.end(), [](const DiceShape& die) {
        return !(die == DiceShape::Of(Match::DiceKind::Ordinary));
    }));
}

bool IsMirrorImageOfItself(const std::vector<Square>& squares, const std::string& boardType) {
    return std::all_of(squares.begin(), squares.end(), [&](const Square& square) {
        // Exactly one match is required, so a missing partner and a doubled one both fail. A
        // centre square would count as its own partner, and an empty list passes.
        return std::count(squares.begin(), squares.end(),
                          ObstaclePlacer::Mirrored(square, boardType)) == 1;
    });
}

bool AllOnMiddleRowsAndDistinct(const std::vector<Square>& squares, const std::string& boardType) {
    const int width = MatchUtil::GetNumberOfWidth(boardType);
    const int depth = MatchUtil::GetNumberOfDepth(boardType);
    for (std::size_t i = 0; i < squares.size(); ++i) {
        const auto& square = squares[i];
        // Row 0 and row depth - 1 are the home rows, so on the 5x6 board z may be 1 to 4. A square
        // finds itself once in the list; a higher count means a duplicate.
        if (square.x < 0 || square.x >= width || square.z < 1 || square.z > depth - 2 ||
            std::count(squares.begin(), squares.end(), square) != 1) {
            return false;
        }
    }
    return true;
}

TEST(VarietyLayoutGeneratorTest, EveryLayoutIsFairOffTheHomeRowsAndPlayable) {
    std::mt19937 rng(std::random_device{}());
    bool sawLargeBoard = false;
    bool sawObstacles = false;
    // Two draws in three give a small board and one in three gives no obstacles, so 500 draws make
    // it practically certain that both flags checked after the loop are set.
    for (int draw = 0; draw < 500; ++draw) {
        const auto plan = VarietyLayoutGenerator::Generate(rng);
        const int width = MatchUtil::GetNumberOfWidth(plan.boardType);
        // Stops the test at once, since the remaining checks mean little on an unknown board.
        ASSERT_TRUE(plan.boardType == "5x6" || plan.boardType == "6x7") << plan.boardType;
        ASSERT_EQ(static_cast<int>(plan.firstDice.size()), width);
        // Equal lists by token index are the fairness condition, because token n of one side faces
        // its half-turn image on the other.
        EXPECT_EQ(plan.firstDice, plan.secondDice);
        const int specials = SpecialsOf(plan.firstDice);
        EXPECT_GE(specials, VarietyLayoutGenerator::MinSpecialDice);
        EXPECT_LE(specials, VarietyLayoutGenerator::MaxSpecialDice);
        EXPECT_TRUE(AllOnMiddleRowsAndDistinct(plan.obstacles, plan.boardType));
        EXPECT_TRUE(IsMirrorImageOfItself(plan.obstacles, plan.boardType));
        EXPECT_TRUE(StartPositionRule::IsPlayable(plan));
        sawLargeBoard |= plan.boardType == "6x7";
        sawObstacles |= !plan.obstacles.empty();
    }
    EXPECT_TRUE(sawLargeBoard);
    EXPECT_TRUE(sawObstacles);
}

TEST(ObstaclePlacerTest, SquaresStayBetweenTheHomeRowsUpToTheBoardsCapacity) {
    std::mt19937 rng(std::random_device{}());
    // The 5x6 board has 4 middle rows of 5 squares, and the 6x7 board has 5 rows of 6.
    EXPECT_EQ(ObstaclePlacer::Capacity("5x6"), 20);
    EXPECT_EQ(ObstaclePlacer::Capacity("6x7"), 30);
    for (const std::string board : {"5x6", "6x7"}) {
        // Going through every count covers zero, the odd counts with their single leftover
        // obstacle, and the completely filled middle.
        for (int count = 0; count <= ObstaclePlacer::Capacity(board); ++count) {
            const auto random = ObstaclePlacer::Random(board, count, rng);
            const auto symmetric = ObstaclePlacer::Symmetric(board, count, rng);
            EXPECT_EQ(static_cast<int>(random.size()), count);
            EXPECT_EQ(static_cast<int>(symmetric.size()), count) << board << " " << count;
            EXPECT_TRUE(AllOnMiddleRowsAndDistinct(random, board));
            EXPECT_TRUE(AllOnMiddleRowsAndDistinct(symmetric, board));
            // Odd counts are left out because neither board has a centre square, so one obstacle
            // stands without a partner.
            if (count % 2 == 0) {
                EXPECT_TRUE(IsMirrorImageOfItself(symmetric, board)) << board << " " << count;
            }
        }
    }
}

TEST(DiceMixTest, DealsTheMixAndFillsTheRestWithOrdinaryDice) {
    std::mt19937 rng(std::random_device{}());
    // Two tall, one high-jump and three low-jump dice add up to the width of 6 used below, the
    // largest mix that still fits, which is why no ordinary die is expected.
    const DiceMix mix{2, 1, 3};
    const auto dice = mix.Deal(6, rng);
    ASSERT_EQ(dice.size(), 6U);
    const auto count = [&](Match::DiceKind kind) {
        return std::count(dice.begin(), dice.end(), DiceShape::Of(kind));
    };
    EXPECT_EQ(count(Match::DiceKind::Tall), 2);
    EXPECT_EQ(count(Match::DiceKind::HighJump), 1);
    EXPECT_EQ(count(Match::DiceKind::LowJump), 3);
    EXPECT_EQ(count(Match::DiceKind::Ordinary), 0);
    // Pins the actual height and jump power, which the counts above cannot do because they compare
    // against the same function that dealt the dice.
    EXPECT_EQ(DiceShape::Of(Match::DiceKind::Tall), (DiceShape{2, 3}));
    EXPECT_EQ(DiceShape::Of(Match::DiceKind::LowJump), (DiceShape{1, 2}));
    EXPECT_EQ(DiceShape::Of(Match::DiceKind::HighJump), (DiceShape{1, 4}));
}

TEST(StartPositionRuleTest, ASideWhoseEveryTokenIsCoveredCannotStart) {
    auto plan = LayoutPlan::Standard("5x6");
    // Shows that the rule accepts an ordinary start, so the refusal at the end is not simply its
    // answer to everything.
    EXPECT_TRUE(StartPositionRule::IsPlayable(plan));
    Match::MatchEntity match;
    match.boardType = "5x6";
    for (const std::string id : {"a", "b"}) {
        Match::MatchPlayerEntity player;
        player.playerId = id;
        player.isFirst = id == "a";
        match.players.Set(id, player);
    }
    // Each of b's tokens stands under one of a's.
    for (int n = 0; n < 5; ++n) {
        for (const std::string id : {"b", "a"}) {
            auto token = std::make_shared<Match::TokenEntity>();
            token->id = id + "-" + std::to_string(n);
            token->playerId = id;
            token->positionX = n;
            // Both tokens of a pair share column n and the default positionZ, so a's token at
            // level 1 rests on b's, whose height is 1.
            token->positionY = id == "a" ? 1 : 0;
            token->height = 1;
            token->jumpPower = 3;
            match.tokens.Set(token->id, token);
        }
    }
    // One blocked side is enough: the rule returns false at the first player without a legal move.
    EXPECT_FALSE(StartPositionRule::BothSidesCanMove(match));
}

}  // namespace
}  // namespace Zelbar::Backend::Game::Creation
