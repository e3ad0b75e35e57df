/*
 * Checks the lookups and board rules of MatchEntity, and the ordering of OrderedMap that they rely
 * on. Most cases build a match with MatchBuilder, some then change its public fields directly, and
 * they compare what the methods return. Each test makes its own match, so the tests can run in any
 * order. Several expectations fix edge cases on purpose, such as unknown ids, a missing winner or
 * a single player, and a change to those results is a change of behaviour.
 */
#include "Match/MatchEntity.h"

#include <gtest/gtest.h>

#include "Common/Errors.h"
#include "MatchBuilder.h"

namespace Zelbar::Match {
namespace {

using Testing::MatchBuilder;
using namespace Zelbar::Common;

TEST(MatchLookupsTest, OpponentIsTheFirstOtherKey) {
    auto match = MatchBuilder().Build();
    EXPECT_EQ(match.GetOpponentId("white"), "black");
    EXPECT_EQ(match.GetOpponentId("black"), "white");
    // No key equals "nobody", so the search stops at the first entry, which is white.
    EXPECT_EQ(match.GetOpponentId("nobody"), "white");
    EXPECT_EQ(match.GetOpponentEntity("white").playerId, "black");
}

TEST(MatchLookupsTest, OpponentOfTheOnlyPlayerFails) {
    MatchEntity match;
    match.players.Set("solo", MatchPlayerEntity{.playerId = "solo"});
    // The inner catch checks the message and rethrows, so that the outer macro can still check the
    // type. If nothing is thrown, the outer macro fails.
    EXPECT_THROW(
        {
            try {
                match.GetOpponentId("solo");
            } catch (const InvalidOperationError& e) {
                EXPECT_STREQ(e.what(), "Must be set the opponent id");
                throw;
            }
        },
        InvalidOperationError);
    EXPECT_THROW(match.GetOpponentEntity("solo"), InvalidOperationError);
}

TEST(MatchLookupsTest, LoserIsTheNonWinnerAndTheFirstEntryInADraw) {
    auto match = MatchBuilder().Build();
    // No winner is set yet, so this is the draw case and the first entry comes back.
    EXPECT_EQ(match.GetLoserEntity().playerId, "white");
    match.winner = "white";
    EXPECT_EQ(match.GetLoserEntity().playerId, "black");
    // The only player is also the winner, so the search runs out of entries.
    MatchEntity lone;
    lone.players.Set("a", MatchPlayerEntity{.playerId = "a"});
    lone.winner = "a";
    EXPECT_THROW(lone.GetLoserEntity(), InvalidOperationError);
}

TEST(MatchLookupsTest, FirstPlayerLooksOnlyAtTheFirstEntrysFlag) {
    MatchEntity match;
    match.players.Set("a", MatchPlayerEntity{.playerId = "a", .isFirst = false});
    match.players.Set("b", MatchPlayerEntity{.playerId = "b", .isFirst = false});
    // Neither flag is set: the first entry is not marked, so the second one is taken without a
    // look at its flag.
    EXPECT_EQ(match.GetFirstPlayer().playerId, "b");
    EXPECT_EQ(match.GetSecondPlayer().playerId, "a");
    match.players.At("a").isFirst = true;
    EXPECT_EQ(match.GetFirstPlayer().playerId, "a");
    EXPECT_EQ(match.GetSecondPlayer().playerId, "b");
    MatchEntity lone;
    lone.players.Set("a", MatchPlayerEntity{.playerId = "a", .isFirst = true});
    // The number of players is checked before the flag, so even a player marked as first is
    // refused when alone.
    EXPECT_THROW(lone.GetFirstPlayer(), IndexOutOfRangeError);
    EXPECT_THROW(lone.GetSecondPlayer(), IndexOutOfRangeError);
}

TEST(MatchLookupsTest, PlayerFieldLookupsFailOnUnknownIds) {
    auto match = MatchBuilder().Build();
    match.players.At("black").ratingCurrent = 1510;
    match.players.At("black").currentStreak = 3;
    match.players.At("black").currentGradeId = "7";
    EXPECT_EQ(match.GetMyName("black"), "black");
    EXPECT_EQ(match.GetMyCurrentRating("black"), 1510);
    EXPECT_EQ(match.GetMyCurrentStreak("black"), 3);
    EXPECT_EQ(match.GetMyCurrentGradeId("black"), "7");
    // The error comes from the checked lookup in players, which does not create a missing entry.
    EXPECT_THROW(match.GetMyName("x"), KeyNotFoundError);
    EXPECT_THROW(match.GetMyCurrentRating("x"), KeyNotFoundError);
}

TEST(MatchLookupsTest, SpectatorCountIsZeroWithoutTheMap) {
    auto match = MatchBuilder().Build();
    EXPECT_EQ(match.NumOfSpectators(), 0);
    // Makes the optional hold an empty map, which must exist before entries can be set through it.
    match.spectators.emplace();
    match.spectators->Set("s1", SpectatorEntity{"s1"});
    match.spectators->Set("s2", SpectatorEntity{"s2"});
    EXPECT_EQ(match.NumOfSpectators(), 2);
}

TEST(TokensMapTest, StacksAreSortedByLevelAndObstaclesFollowTokensOnTies) {
    // The stack at column 1, row 1 is added with levels 2, 0, 1, so the expected order b-0, w-1,
    // w-0 can come only from sorting.
    auto match = MatchBuilder()
                     .Token("w-0", "white", 1, 2, 1)
                     .Token("b-0", "black", 1, 0, 1)
                     .Token("w-1", "white", 1, 1, 1)
                     .Token("b-1", "black", 3, 0, 4)
                     .Obstacle("o-0", 3, 0, 4)
                     .Build();
    match.tokens.At("b-1")->isOnGoal = true;  // stays on the square it left from
    const auto map = match.TokensMap();
    ASSERT_EQ(map.size(), 5U);
    ASSERT_EQ(map[0].size(), 6U);
    ASSERT_EQ(map[1][1].size(), 3U);
    EXPECT_EQ(map[1][1][0]->id, "b-0");
    EXPECT_EQ(map[1][1][1]->id, "w-1");
    EXPECT_EQ(map[1][1][2]->id, "w-0");
    // Both elements are at level 0, so their order shows that the sort is stable and that tokens
    // are placed first.
    ASSERT_EQ(map[3][4].size(), 2U);
    EXPECT_EQ(map[3][4][0]->id, "b-1");
    EXPECT_EQ(map[3][4][1]->id, "o-0");
    EXPECT_EQ(map[1][1][0], match.tokens.At("b-0"));  // the shared objects, not copies
}

TEST(TokensMapTest, AnElementOffTheBoardFails) {
    // The board is 5 columns by 6 rows; each pair lies one step beyond a different side.
    for (auto [x, z] : {std::pair{5, 0}, {0, 6}, {-1, 0}, {0, -1}}) {
        auto match = MatchBuilder().Token("w-0", "white", x, 0, z).Build();
        EXPECT_THROW(match.TokensMap(), IndexOutOfRangeError) << x << "," << z;
        // Adjacency builds the whole map first, so it fails on the same element.
        EXPECT_THROW(match.FindAdjacentTokens(*match.tokens.At("w-0")), IndexOutOfRangeError);
    }
    auto withObstacle = MatchBuilder().Obstacle("o", 9, 0, 0).Build();
    EXPECT_THROW(withObstacle.TokensMap(), IndexOutOfRangeError);
}

// Fills every square so the count of adjacent stacks is the count of neighbouring squares.
MatchEntity FullBoard() {
    MatchBuilder builder;
    for (int x = 0; x < 5; ++x) {
        for (int z = 0; z < 6; ++z) {
            // Columns and rows are single digits, so ids such as "t23" stay distinct.
            builder.Token("t" + std::to_string(x) + std::to_string(z), "white", x, 0, z);
        }
    }
    return builder.Build();
}

TEST(AdjacencyTest, CornersHaveThreeNeighboursEdgesFiveInnerSquaresEight) {
    const auto match = FullBoard();
    const struct {
        int x, z;
        std::size_t count;
    } cases[] = {{0, 0, 3}, {4, 5, 3}, {0, 5, 3}, {4, 0, 3}, {2, 0, 5}, {0, 3, 5}, {2, 3, 8}};
    for (const auto& c : cases) {
        // The token "q" is not part of the match; it only supplies a position.
        EXPECT_EQ(match.FindAdjacentTokens(*MatchBuilder::Make("q", "white", c.x, 0, c.z)).size(),
                  c.count)
            << c.x << "," << c.z;
    }
}

TEST(AdjacencyTest, ReturnsTopElementsColumnMajor) {
    auto match = MatchBuilder()
                     .Token("w-0", "white", 1, 0, 1)
                     .Token("b-0", "black", 2, 0, 1)
                     .Token("b-1", "black", 0, 0, 2)
                     .Token("w-1", "white", 2, 1, 1)
                     .Obstacle("o", 1, 0, 0)
                     .Token("far", "black", 3, 0, 1)
                     .Build();
    const auto adjacent = match.FindAdjacentTokens(*match.tokens.At("w-0"));
    std::vector<std::string> ids;
    ids.reserve(adjacent.size());
    for (const auto& t : adjacent) {
        ids.push_back(t->id);
    }
    // Around column 1, row 1 the scan meets column 0 first (b-1), then column 1 (o), then column
    // 2, where w-1 stands on b-0 and hides it. The token "far" is two columns away and is left
    // out.
    EXPECT_EQ(ids, (std::vector<std::string>{"b-1", "o", "w-1"}));
}

TEST(CanMoveTokenTest, AnyOtherTokenAboveCoversButObstaclesDoNot) {
    // Three stacks of two: a token under its own side's token, one under an opponent's, and one
    // under an obstacle.
    auto match = MatchBuilder()
                     .Token("w-0", "white", 0, 0, 0)
                     .Token("w-1", "white", 0, 1, 0)
                     .Token("b-0", "black", 2, 0, 2)
                     .Token("w-2", "white", 2, 1, 2)
                     .Token("b-1", "black", 4, 0, 4)
                     .Obstacle("o", 4, 1, 4)
                     .Build();
    EXPECT_FALSE(match.CanMoveToken(*match.tokens.At("w-0")));  // own token on top
    EXPECT_TRUE(match.CanMoveToken(*match.tokens.At("w-1")));
    EXPECT_FALSE(match.CanMoveToken(*match.tokens.At("b-0")));  // opponent on top
    EXPECT_TRUE(match.CanMoveToken(*match.tokens.At("b-1")));   // obstacle ignored
}

TEST(PositionsHashTest, ConcatenatesXYZOfTokensInMapOrder) {
    auto match = MatchBuilder()
                     .Token("b", "black", 2, 0, 5)
                     .Token("a", "white", 10 % 5, 1, 3)
                     .Obstacle("o", 4, 0, 4)
                     .Build();
    // Token b gives 2, 0, 5 and was added first; token a gives 0, 1, 3, since 10 % 5 is 0. The
    // obstacle adds nothing.
    EXPECT_EQ(match.GetPositionsHash(), "205013");
    // Neither the goal flag nor the height enters the hash, so it must stay the same.
    match.tokens.At("a")->isOnGoal = true;
    match.tokens.At("a")->height = 2;
    EXPECT_EQ(match.GetPositionsHash(), "205013");
}

TEST(RepetitionTest, ThreeEarlierRecordsOfTheHashMakeARepetition) {
    auto match = MatchBuilder().Build();
    for (const char* hash : {"100", "200", "100"}) {
        match.records.push_back(MatchRecordEntity{.positionsHash = hash});
    }
    // Only two of the three records hold "100", one short of the limit.
    EXPECT_FALSE(match.IsRepetition("100"));
    match.records.push_back(MatchRecordEntity{.positionsHash = "100"});
    EXPECT_TRUE(match.IsRepetition("100"));
    // Hashes are compared whole, so a mere prefix of a stored one does not count.
    EXPECT_FALSE(match.IsRepetition("10"));
}

TEST(OrderedMapTest, ReplacingAValueKeepsItsPlace) {
    OrderedMap<int> map;
    map.Set("b", 1);
    map.Set("a", 2);
    map.Set("c", 3);
    // The key exists already: its value changes but it stays second. The positions hash needs
    // this, as tokens are set again after a move.
    map.Set("a", 9);
    std::vector<std::string> keys;
    for (const auto& [k, v] : map) {
        keys.push_back(k);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(map.At("a"), 9);
    EXPECT_THROW(map.At("z"), KeyNotFoundError);
    EXPECT_TRUE(map.Erase("b"));
    // Erasing the first key moves the rest up without reordering them.
    EXPECT_EQ(map.EntryAt(0).first, "a");
}

TEST(CloneTest, SharesNoTokenWithTheOriginalButKeepsInnerSharing) {
    auto match = MatchBuilder().Token("w-0", "white", 0, 0, 0).Obstacle("o", 3, 0, 3).Build();
    // The same object is now reachable from tokens, previousMovedToken and a record, which is the
    // sharing that the copy must reproduce.
    match.previousMovedToken = match.tokens.At("w-0");
    match.records.push_back(MatchRecordEntity{1, match.tokens.At("w-0"), nullptr, 1.0F, "000"});
    const auto copy = match.Clone();
    // Compares the pointers, not the tokens behind them.
    EXPECT_NE(copy.tokens.At("w-0"), match.tokens.At("w-0"));
    EXPECT_NE(copy.obstacles[0], match.obstacles[0]);
    EXPECT_EQ(copy.previousMovedToken, copy.tokens.At("w-0"));
    EXPECT_EQ(copy.records[0].tokenTo, copy.tokens.At("w-0"));
    // A null token is left null instead of being cloned.
    EXPECT_FALSE(copy.records[0].tokenFrom);
    // The copy is const, but that does not extend to the objects its pointers refer to, so the
    // write compiles and shows that the original stays at column 0.
    copy.tokens.At("w-0")->positionX = 4;
    EXPECT_EQ(match.tokens.At("w-0")->positionX, 0);
}

}  // namespace
}  // namespace Zelbar::Match
