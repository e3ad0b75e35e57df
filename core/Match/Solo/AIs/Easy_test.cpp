/*
 * Sets up small boards on which several of the opponent's rules could apply and checks which one
 * wins. Most tests call Decide through the fixture, which builds the match and keeps it while the
 * move is inspected. Tests of random choices repeat the decision and compare counts with wide
 * bounds. The last two go through MoveTokenRequest, MakeDecision and a Behavior listener instead,
 * to cover arming and reporting.
 */
#include "Match/Solo/AIs/Easy.h"

#include <gtest/gtest.h>

#include <map>

#include "AiTestSupport.h"
#include "Match/MatchFactory.h"
#include "MatchBuilder.h"

namespace Zelbar::Match::Solo::AIs {
namespace {

using Testing::MatchBuilder;

// The computer plays black, second; its goal row is 0.
class EasyTest : public ::testing::Test {
protected:
    // A fixed seed makes the random counts below repeat from run to run.
    EasyTest() { easy.Seed(5); }

    AIBehaviorEntity Decide(const MatchBuilder& board) {
        // Kept in the fixture, so the match outlives the returned move.
        match = board.Build();
        return easy.Decide(match.tokens, match.TokensMap());
    }

    Easy easy{5, 6, "black", "white", "white", nullptr};
    MatchEntity match;
};

std::tuple<std::string, int, int, int, bool> Summary(const AIBehaviorEntity& b) {
    return {b.MoveFrom->id, b.MoveTo->positionX, b.MoveTo->positionY, b.MoveTo->positionZ,
            b.MoveTo->isOnGoal};
}

// White's w0, w1, w2, w3 carry black dice; w4 is the last free one and b5 stands next to it.
MatchBuilder PerfectGameAndGoal() {
    // Both top rules apply here: b3 could enter the goal from row 0, while b5 at 2,3 can climb
    // onto w4 at 3,3 and so cover the fifth white token.
    return MatchBuilder()
        .Token("w0", "white", 0, 0, 2)
        .Token("b0", "black", 0, 1, 2)
        .Token("w1", "white", 1, 0, 2)
        .Token("b1", "black", 1, 1, 2)
        .Token("w2", "white", 4, 0, 4)
        .Token("b2", "black", 4, 1, 4)
        .Token("w3", "white", 4, 0, 0)
        .Token("b3", "black", 4, 1, 0)  // in the goal row
        .Token("w4", "white", 3, 0, 3)
        .Token("b5", "black", 2, 0, 3);
}

TEST_F(EasyTest, PerfectGameComesBeforeTheGoal) {
    const auto move = Decide(PerfectGameAndGoal());
    EXPECT_EQ(Summary(move), std::make_tuple("b5", 3, 1, 3, false));
    // A perfect game ends the match, so the human gets no turn after it.
    EXPECT_FALSE(move.CanOpponentMove);
    EXPECT_EQ(move.Score, 0);
}

TEST_F(EasyTest, GoalEntryComesBeforeAClimb) {
    const auto move = Decide(MatchBuilder()
                                 .Token("b0", "black", 2, 0, 0)
                                 .Token("w0", "white", 2, 0, 1)  // free to climb onto
                                 .Token("b1", "black", 4, 0, 4));
    // The square is unchanged; only the goal flag tells this move from standing still.
    EXPECT_EQ(Summary(move), std::make_tuple("b0", 2, 0, 0, true));
    EXPECT_TRUE(move.CanOpponentMove);
    EXPECT_EQ(move.Score, 0);
}

// With 600 draws over three tokens each should come up about 200 times. The standard deviation is
// about 11.5, so bounds 60 away leave ample room. b3 in row 3 must not appear, hence exactly three
// ids.
TEST_F(EasyTest, EveryGoalRowTokenIsChosenWithEqualChance) {
    match = MatchBuilder()
                .Token("b0", "black", 0, 0, 0)
                .Token("b1", "black", 2, 0, 0)
                .Token("b2", "black", 4, 0, 0)
                .Token("b3", "black", 3, 0, 3)
                .Build();
    std::map<std::string, int> chosen;
    for (int i = 0; i < 600; ++i) {
        ++chosen[easy.Decide(match.tokens, match.TokensMap()).MoveFrom->id];
    }
    EXPECT_EQ(chosen.size(), 3U);
    for (const auto& [id, count] : chosen) {
        EXPECT_GT(count, 140) << id;
        EXPECT_LT(count, 260) << id;
    }
}

// b1 is the first candidate with a target. Its neighbour w9 is covered by b8, which leaves w0
// behind it and w1 diagonally ahead, so a climb may also lead away from the goal.
TEST_F(EasyTest, ClimbTakesTheFirstCandidateWithAFreeGroundToken) {
    const auto board = MatchBuilder()
                           .Token("b0", "black", 0, 0, 5)  // nothing to climb onto
                           .Token("w9", "white", 3, 0, 2)
                           .Token("b8", "black", 3, 1, 2)  // on a human token: not a candidate
                           .Token("b1", "black", 2, 0, 3)
                           .Token("w0", "white", 2, 0, 4)
                           .Token("w1", "white", 1, 0, 2)
                           .Token("b2", "black", 4, 0, 3);  // next to w9's stack only
    std::map<std::string, int> targets;
    for (int i = 0; i < 200; ++i) {
        const auto move = Decide(board);
        ASSERT_EQ(move.MoveFrom->id, "b1");
        ASSERT_EQ(move.MoveTo->positionY, 1);
        // Column and row are single digits on a 5x6 board, so joining them gives a distinct key: 2
        // and 4 become "24".
        ++targets[std::to_string(move.MoveTo->positionX) + std::to_string(move.MoveTo->positionZ)];
    }
    EXPECT_EQ(targets.size(), 2U);  // w0 at 2,4 and w1 at 1,2
    // About 100 of the 200 climbs are expected on each target.
    EXPECT_GT(targets["24"], 50);
    EXPECT_GT(targets["12"], 50);
}

// b9 lies under w2 and cannot move, which leaves b0 as the only mover. Its white neighbours are
// either covered, like w0, or above the ground, like w1 and w2.
TEST_F(EasyTest, NoClimbOntoAHumanTokenThatCarriesAnother) {
    for (int i = 0; i < 50; ++i) {
        const auto move = Decide(MatchBuilder()
                                     .Token("b0", "black", 2, 0, 3)
                                     .Token("w0", "white", 2, 0, 2)
                                     .Token("w1", "white", 2, 1, 2)
                                     .Token("w2", "white", 1, 1, 3)  // not on the ground
                                     .Token("b9", "black", 1, 0, 3));
        EXPECT_EQ(move.MoveFrom->id, "b0");
        EXPECT_LT(move.MoveTo->positionZ, 3) << "a forward step, not a climb";
    }
}

// w0 touches neither black token, so no climb gets in ahead of the step: b0 goes from row 5 to 4,
// or b1 from row 3 to 2.
TEST_F(EasyTest, ForwardStepOnlyMovesTowardsTheGoal) {
    for (int i = 0; i < 100; ++i) {
        const auto move = Decide(MatchBuilder()
                                     .Token("b0", "black", 0, 0, 5)
                                     .Token("b1", "black", 4, 0, 3)
                                     .Token("w0", "white", 2, 0, 0));
        EXPECT_EQ(move.MoveTo->positionZ, move.MoveFrom->positionZ - 1);
        EXPECT_TRUE(move.CanOpponentMove);
        EXPECT_EQ(move.Score, 0);
    }
}

// b0 at 2,5 has full stacks ahead; only sideways or backwards steps remain for it.
MatchBuilder NoForwardSquare() {
    MatchBuilder board;
    board.Token("b0", "black", 2, 0, 5);
    int n = 0;
    // From column 2 the squares ahead are in columns 1 to 3, and three tokens fill a stack.
    for (int x : {1, 2, 3}) {
        for (int y = 0; y < 3; ++y) {
            board.Token("w" + std::to_string(n++), "white", x, y, 4);
        }
    }
    return board;
}

// Row 5 is the last of six, so there is nothing behind b0 either. That leaves 1,5 and 3,5, each
// expected about 50 times in 100 draws.
TEST_F(EasyTest, WithoutAForwardSquareAnySquareMoveIsTaken) {
    std::map<int, int> columns;
    for (int i = 0; i < 100; ++i) {
        const auto move = Decide(NoForwardSquare());
        ASSERT_EQ(move.MoveFrom->id, "b0");
        ASSERT_EQ(move.MoveTo->positionZ, 5);
        ++columns[move.MoveTo->positionX];
    }
    EXPECT_GT(columns[1], 20);
    EXPECT_GT(columns[3], 20);
}

// Each black token has a white one on top, so the movable list is empty and all rules pass.
TEST_F(EasyTest, ACoveredComputerReportsThatItHasNoMove) {
    MatchBuilder board;
    for (int n = 0; n < 5; ++n) {
        board.Token("black-" + std::to_string(n), "black", n, 0, 2)
            .Token("white-" + std::to_string(n), "white", n, 1, 2);
    }
    match = board.Build();
    // This hands over the position and arms the opponent; without it MakeDecision returns at once.
    easy.MoveTokenRequest(match.tokens, match.TokensMap());
    ASSERT_TRUE(easy.CanMakeDecision);
    std::vector<BehaviorResult> raised;
    easy.Behavior.Subscribe([&](const BehaviorResult& r) { raised.push_back(r); });
    easy.MakeDecision();
    easy.MakeDecision();  // disarmed: nothing more
    ASSERT_EQ(raised.size(), 1U);
    EXPECT_FALSE(easy.CanMakeDecision);
    EXPECT_EQ(Testing::ErrorOf(raised[0]), "Easy has no move");
}

TEST_F(EasyTest, MakeDecisionRaisesOneMoveAndLeavesTheMatchAlone) {
    match = MatchFactory::NewMatch({"5x6", "white", "black"});
    const auto hash = match.GetPositionsHash();
    std::vector<BehaviorResult> raised;
    easy.Behavior.Subscribe([&](const BehaviorResult& r) { raised.push_back(r); });
    easy.MakeDecision();  // not armed yet
    EXPECT_TRUE(raised.empty());
    easy.MoveTokenRequest(match.tokens, match.TokensMap());
    easy.MakeDecision();
    ASSERT_EQ(raised.size(), 1U);
    // A raised exception would also count as one result, so the kind is checked separately.
    ASSERT_TRUE(std::holds_alternative<AIBehaviorEntity>(raised[0]));
    EXPECT_EQ(match.GetPositionsHash(), hash);
}

}  // namespace
}  // namespace Zelbar::Match::Solo::AIs
