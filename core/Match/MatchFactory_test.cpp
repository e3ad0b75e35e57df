/*
 * Checks fresh matches from MatchFactory on the default and the larger board, the refusal of bad
 * options, and the symmetry of the two sides' starting layouts.
 */
#include "Match/MatchFactory.h"

#include <gtest/gtest.h>

#include "Common/Errors.h"
#include "Common/Guid.h"
#include "Match/StandardLayout.h"

namespace Zelbar::Match {
namespace {

TEST(MatchFactoryTest, AFreshMatchHasTheStandardLayoutInterleaved) {
    const auto match = MatchFactory::NewMatch({.firstPlayerId = "me", .secondPlayerId = "Easy"});
    EXPECT_TRUE(Zelbar::Common::Guid::IsGuidText(match.id));
    EXPECT_EQ(match.season, 4);
    EXPECT_EQ(match.type, "practice");
    EXPECT_EQ(match.turnCount, 0);
    EXPECT_EQ(match.turnPlayerId, "me");
    EXPECT_FALSE(match.previousMovedToken);
    EXPECT_TRUE(match.obstacles.empty());
    EXPECT_TRUE(match.createdAt.is_string());
    // Five tokens a side, one for each column of the default 5x6 board.
    ASSERT_EQ(match.tokens.size(), 10U);
    for (int n = 0; n < 5; ++n) {
        // The sides alternate in the map, so token 1 of the first player is entry 2 and its
        // counterpart is entry 3.
        const auto& mine = *match.tokens.EntryAt(2 * n).second;
        const auto& theirs = *match.tokens.EntryAt(2 * n + 1).second;
        EXPECT_EQ(mine.id, "me-" + std::to_string(n));
        EXPECT_EQ(theirs.id, "Easy-" + std::to_string(n));
        EXPECT_EQ(std::tie(mine.positionX, mine.positionY, mine.positionZ), std::tuple(n, 0, 0));
        // Token n faces the other side's token n across the board.
        EXPECT_EQ(std::tie(theirs.positionX, theirs.positionY, theirs.positionZ),
                  std::tuple(4 - n, 0, 5));
        EXPECT_EQ(mine.height, 1);
        EXPECT_EQ(theirs.jumpPower, 3);
        EXPECT_FALSE(theirs.isOnGoal);
    }
    EXPECT_EQ(match.players.EntryAt(0).first, "me");
    EXPECT_TRUE(match.GetFirstPlayer().playerId == "me");
}

TEST(MatchFactoryTest, TheLargeBoardHasSixTokensASide) {
    const auto match = MatchFactory::NewMatch({.boardType = "6x7"});
    EXPECT_EQ(match.tokens.size(), 12U);
    // On a 6x7 board the last column is 5 and the last row 6, so token 0 of the second player
    // starts in the far corner.
    EXPECT_EQ(match.tokens.At("black-0")->positionX, 5);
    EXPECT_EQ(match.tokens.At("black-0")->positionZ, 6);
}

TEST(MatchFactoryTest, RefusesBadBoardsAndPlayers) {
    EXPECT_THROW(MatchFactory::NewMatch({.boardType = "5by6"}), Zelbar::Common::FormatError);
    EXPECT_THROW(MatchFactory::NewMatch({.firstPlayerId = "a", .secondPlayerId = "a"}),
                 Zelbar::Common::InvalidOperationError);
    // The second id keeps its default, so it is the empty id that is refused here, not a
    // duplicate.
    EXPECT_THROW(MatchFactory::NewMatch({.firstPlayerId = ""}),
                 Zelbar::Common::InvalidOperationError);
}

TEST(StandardLayoutTest, TheSecondPlayersLayoutIsTheFirstsTurnedHalfARound) {
    const LayoutSide first{"w", true, "Normal"};
    // The sides get different move types, so the check below shows that each token takes the type
    // of its own side.
    const LayoutSide second{"b", false, "Teleport"};
    for (int n = 0; n < 5; ++n) {
        const auto a = StandardLayout::MakeToken(first, n, 5, 6);
        const auto b = StandardLayout::MakeToken(second, n, 5, 6);
        // Turning the board swaps both axes: token 1 at column 1, row 0 is expected at column 3,
        // row 5.
        const auto turned = a->InvertedPositionEntity(5, 6);
        EXPECT_EQ(b->positionX, turned->positionX);
        EXPECT_EQ(b->positionZ, turned->positionZ);
        EXPECT_EQ(b->moveType, "Teleport");
    }
}

}  // namespace
}  // namespace Zelbar::Match
