/*
 * Checks the fitted ratings against gaps worked out by hand from the Elo formula, then the
 * interval widths and the printed table. The cases give a PairResult as two player indices, the
 * first one's wins, the draws and the second one's wins.
 */
#include "EloLadder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Zelbar::Trainer {
namespace {

// Inverts the Elo expected score: 0.75 gives 400 * log10(3), about 191. A score of 1 would divide
// by zero, which is why the all-won case needs the virtual draw: 40.5 of 41 gives about 763.
double ExpectedGap(double score) {
    return 400.0 * std::log10(score / (1 - score));
}

struct TwoPlayerCase {
    const char* name;
    PairResult result;
    double gap;  // the second player's rating, the first being 0
};

TEST(EloLadderTest, TwoPlayersAreApartByTheirScoreWithItsVirtualDraw) {
    const std::vector<TwoPlayerCase> cases = {
        {"even", {0, 1, 10, 0, 10}, 0.0},
        {"draws only", {0, 1, 0, 20, 0}, 0.0},
        // 30 of 40 for the second; with the virtual draw 30.5 of 41.
        {"three to one", {0, 1, 10, 0, 30}, ExpectedGap(30.5 / 41)},
        {"all won", {0, 1, 0, 0, 40}, ExpectedGap(40.5 / 41)},
    };
    for (const auto& c : cases) {
        const auto ratings = FitLadder({"A", "B"}, {c.result});
        ASSERT_EQ(ratings.size(), 2U) << c.name;
        EXPECT_DOUBLE_EQ(ratings[0].elo, 0.0) << c.name;
        EXPECT_NEAR(ratings[1].elo, c.gap, 0.5) << c.name;
        EXPECT_LT(ratings[1].low, ratings[1].elo) << c.name;
        EXPECT_GT(ratings[1].high, ratings[1].elo) << c.name;
        EXPECT_TRUE(std::isfinite(ratings[1].high)) << c.name;
    }
}

TEST(EloLadderTest, MoreGamesNarrowTheInterval) {
    const auto few = FitLadder({"A", "B"}, {{0, 1, 5, 0, 15}});
    const auto many = FitLadder({"A", "B"}, {{0, 1, 50, 0, 150}});
    EXPECT_LT(many[1].high - many[1].low, (few[1].high - few[1].low) / 2);
}

// The results agree with each other: 75% is about 191 points, and C's 90% against A is about 382,
// twice that.
TEST(EloLadderTest, AChainOfPlayersIsOrderedAndTransitive) {
    // A < B < C, each scoring 75% against the one below; C meets A only a little.
    const std::vector<PairResult> results = {
        {0, 1, 25, 0, 75}, {1, 2, 25, 0, 75}, {0, 2, 2, 0, 18}};
    const auto ratings = FitLadder({"A", "B", "C"}, results);
    EXPECT_GT(ratings[1].elo, 150);
    EXPECT_GT(ratings[2].elo, ratings[1].elo + 150);
    const std::string table = FormatLadder({"A", "B", "C"}, results, ratings);
    EXPECT_NE(table.find("| C | +"), std::string::npos) << table;
    // The table shows the games as played, without the virtual draw: 25 of 100 is 25.0%, and A's
    // cell against itself is blank.
    EXPECT_NE(table.find("| A | | 25.0% (100) | 10.0% (20) |"), std::string::npos) << table;
}

}  // namespace
}  // namespace Zelbar::Trainer
