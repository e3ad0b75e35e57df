/*
 * Checks the token numbering, the sharing of token objects and the failures of TokensInfoEntity.
 * Three tests wrap a new 5x6 match through FromMatch, while the last uses the constructor that
 * makes its own tokens. The ids in the expectations depend on the player names passed in, joined
 * to the token number by a dash.
 */
#include "Learning/TokensInfoEntity.h"

#include <gtest/gtest.h>

#include "Common/Errors.h"
#include "Match/MatchFactory.h"

namespace Zelbar::Learning {
namespace {

using Zelbar::Common::InvalidOperationError;
using Zelbar::Common::KeyNotFoundError;

// The player names and the width must agree with the match the tests create, or the constructor's
// id lookups throw.
TokensInfoEntity FromMatch(const Match::MatchEntity& match) {
    return TokensInfoEntity(match.tokens, match.TokensMap(), "white", "black", 5);
}

TEST(TokensInfoEntityTest, NumbersFirstPlayerUpThenSecondPlayerDown) {
    const auto match = Match::MatchFactory::NewMatch({"5x6", "white", "black"});
    const auto info = FromMatch(match);
    struct Case {
        const char* id;
        int index;
        int inverse;
    };
    // The ends of both halves are enough to show the turn in direction; each pair of index and
    // inverse adds up to 9.
    for (const Case& c : {Case{"white-0", 0, 9}, Case{"white-4", 4, 5}, Case{"black-4", 5, 4},
                          Case{"black-0", 9, 0}}) {
        EXPECT_EQ(info.GetTokenIndex(c.id, false), c.index) << c.id;
        EXPECT_EQ(info.GetTokenIndex(c.id, true), c.inverse) << c.id;
    }
}

TEST(TokensInfoEntityTest, SharesTheMatchTokenObjects) {
    auto match = Match::MatchFactory::NewMatch({"5x6", "white", "black"});
    const auto info = FromMatch(match);
    // Comparing raw pointers proves identity, which equal field values would not.
    EXPECT_EQ(info.Tokens.At("white-2").get(), match.tokens.At("white-2").get());
    EXPECT_EQ(info.TokensMap[2][0].front().get(), match.tokens.At("white-2").get());
}

TEST(TokensInfoEntityTest, FailsOnAMissingTokenAndOnAnUnknownId) {
    auto match = Match::MatchFactory::NewMatch({"5x6", "white", "black"});
    const auto info = FromMatch(match);
    // Caught by hand because the message is checked as well as the type.
    try {
        info.GetTokenIndex("grey-0", false);
        FAIL() << "expected InvalidOperationError";
    } catch (const InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Invalid tokenId: grey-0");
    }
    // The constructor looks up every id of both players, so one erased token is enough to make it
    // throw.
    match.tokens.Erase("black-3");
    EXPECT_THROW(FromMatch(match), KeyNotFoundError);
}

TEST(TokensInfoEntityTest, FreshPositionIsTheStandardLayoutInNumberingOrder) {
    const TokensInfoEntity info(5, 6, "w", "b");
    const char* expectedOrder[] = {"w-0", "w-1", "w-2", "w-3", "w-4",
                                   "b-4", "b-3", "b-2", "b-1", "b-0"};
    ASSERT_EQ(info.Tokens.size(), 10U);
    for (int k = 0; k < 10; ++k) {
        // Entry k of the map must also be token k, which pins the insertion order along with the
        // numbering.
        const auto& [id, token] = info.Tokens.EntryAt(static_cast<std::size_t>(k));
        EXPECT_EQ(id, expectedOrder[k]);
        // For example, k = 5 is b-4 in column 0 and k = 9 is b-0 in column 4.
        EXPECT_EQ(info.GetTokenIndex(id, false), k);
        // Both halves run from column 0 to column 4.
        EXPECT_EQ(token->positionX, k % 5) << id;
        EXPECT_EQ(token->positionZ, k < 5 ? 0 : 5) << id;
        EXPECT_EQ(token->positionY, 0);
        EXPECT_EQ(token->height, 1);
        EXPECT_FALSE(token->isOnGoal);
        ASSERT_EQ(info.TokensMap[static_cast<std::size_t>(token->positionX)]
                                [static_cast<std::size_t>(token->positionZ)]
                                    .size(),
                  1U);
    }
    EXPECT_EQ(info.TokensMap.size(), 5U);
    EXPECT_EQ(info.TokensMap[0].size(), 6U);
    EXPECT_TRUE(info.TokensMap[2][3].empty());
}

}  // namespace
}  // namespace Zelbar::Learning
