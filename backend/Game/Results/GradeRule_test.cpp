/*
 * Pins the grade table and its two lookups: each threshold with the rating just below it, the ends
 * of the table, and texts that are not grade ids.
 */
#include "Game/Results/GradeRule.h"

#include <gtest/gtest.h>

namespace Zelbar::Backend::Game::Results {
namespace {

TEST(GradeRuleTest, EachThresholdStartsItsGrade) {
    for (std::size_t level = 0; level < GradeRule::Thresholds.size(); ++level) {
        const int threshold = GradeRule::Thresholds[level];
        EXPECT_EQ(GradeRule::GradeOf(threshold), std::to_string(level)) << threshold;
        // Grade 0 has no lower neighbour. For grade 1, 50 must give "1" and 49 must give "0". The
        // last check keeps the table strictly ascending.
        if (level > 0) {
            EXPECT_EQ(GradeRule::GradeOf(threshold - 1), std::to_string(level - 1)) << threshold;
            EXPECT_LT(GradeRule::Thresholds[level - 1], threshold);
        }
    }
}

TEST(GradeRuleTest, TheEndsOfTheTable) {
    EXPECT_EQ(GradeRule::Thresholds.front(), 0);
    EXPECT_EQ(GradeRule::GradeOf(0), "0");
    EXPECT_EQ(GradeRule::GradeOf(-5), "0");
    EXPECT_EQ(GradeRule::GradeOf(49), "0");
    EXPECT_EQ(GradeRule::GradeOf(50), "1");
    EXPECT_EQ(GradeRule::GradeOf(1899), "14");
    EXPECT_EQ(GradeRule::GradeOf(1900), "15");
    EXPECT_EQ(GradeRule::GradeOf(1000000), "15");
}

TEST(GradeRuleTest, LevelsOfIds) {
    EXPECT_EQ(GradeRule::LevelOf("0"), 0);
    EXPECT_EQ(GradeRule::LevelOf("15"), 15);
    // Ids are compared as exact text, so "01" and "1.0" fail although they read as numbers; "16"
    // is one past the table.
    for (const char* bad : {"16", "-1", "", "01", "x", "1.0"}) {
        EXPECT_EQ(GradeRule::LevelOf(bad), -1) << bad;
    }
}

}  // namespace
}  // namespace Zelbar::Backend::Game::Results
