/*
 * Exercises the opponent base's move-search helpers on small hand-built boards, where x runs from
 * 0 to 4, z from 0 to 5 and y is the level within a stack. A typical test builds a match, calls
 * one helper on the fixture's opponent and compares the result as plain squares or ids, order
 * included. The fixture is built anew for each test, so a seed set in one does not reach the next.
 * Tests that count random draws seed the generator first; the other random ones assert only what
 * must hold for every draw.
 */
#include "Match/Solo/AIs/AIable.h"

#include <gtest/gtest.h>

#include <map>

#include "AiTestSupport.h"
#include "Common/Errors.h"
#include "Match/MatchFactory.h"
#include "MatchBuilder.h"

namespace Zelbar::Match::Solo::AIs {
namespace {

using Testing::MatchBuilder;

using Testing::ProbeAI;

// The defaulted equality lets whole vectors of squares be compared, so a wrong order fails as
// surely as a wrong square.
struct Square {
    int x;
    int y;
    int z;
    bool operator==(const Square&) const = default;
};

// Drops ids and keeps the input order. Every entry is dereferenced, so a list passed here must
// hold no null token.
std::vector<Square> SquaresOf(const std::vector<TokenPtr>& tokens) {
    std::vector<Square> squares;
    squares.reserve(tokens.size());
    for (const auto& t : tokens) {
        squares.push_back({t->positionX, t->positionY, t->positionZ});
    }
    return squares;
}

std::vector<std::string> IdsOf(const std::vector<TokenPtr>& tokens) {
    std::vector<std::string> ids;
    ids.reserve(tokens.size());
    for (const auto& t : tokens) {
        ids.push_back(t->id);
    }
    return ids;
}

// The computer plays black, second; its goal row is 0.
class AIableTest : public ::testing::Test {
protected:
    ProbeAI ai{5, 6, "black", "white", "white", nullptr};
};

// The goal row depends on who moves first, not on who is the computer: the first player heads for
// the last row, depth 6 minus 1 = 5, and the second for row 0.
TEST_F(AIableTest, GoalRowsFollowWhoMovesFirst) {
    EXPECT_EQ(ai.AiGoalZPosition, 0);
    EXPECT_EQ(ai.PlayerGoalZPosition, 5);
    ProbeAI first(5, 6, "white", "black", "white", nullptr);
    EXPECT_EQ(first.AiGoalZPosition, 5);
    EXPECT_EQ(first.PlayerGoalZPosition, 0);
}

// White moves first in both rounds while the computer changes sides, so equal indices in both show
// that the numbering follows the order of play. With the flag false, white-0 is 0 and black-0 is
// 9; with it true, black-0 becomes 0.
TEST_F(AIableTest, MoveTokenRequestArmsWithTheSecondPlayersNumbering) {
    for (const bool humanFirst : {true, false}) {
        const std::string human = humanFirst ? "white" : "black";
        const std::string computer = humanFirst ? "black" : "white";
        ProbeAI probe(5, 6, computer, human, "white", nullptr);
        const auto match = MatchFactory::NewMatch({"5x6", "white", "black"});
        probe.MoveTokenRequest(match.tokens, match.TokensMap());
        // An assertion that ends the test, because the lines below read through the optional
        // TokensInfo, which is filled by arming.
        ASSERT_TRUE(probe.CanMakeDecision);
        EXPECT_EQ(probe.TokensInfo->GetTokenIndex("white-0", false), 0);
        EXPECT_EQ(probe.TokensInfo->GetTokenIndex("black-0", false), 9);
        EXPECT_EQ(probe.TokensInfo->GetTokenIndex("black-0", true), 0);
    }
}

// The order is part of the contract. As (x, z) steps it runs (0,+1), (0,-1), (+1,0), (-1,0),
// (+1,+1), (-1,+1), (+1,-1), (-1,-1), with squares off the board left out.
TEST_F(AIableTest, SquareMovesComeInNeighbourOrderAndSkipFullStacks) {
    struct Case {
        const char* name;
        MatchBuilder board;
        std::vector<Square> expected;
    };
    // A destination's y is the number of elements already on that square: beside a stack of two
    // the move lands at level 2, as in {1, 2, 0}, while a stack of three drops the square from the
    // list. The mover's own level does not matter, as the last case starts from level 1.
    std::vector<Case> cases = {
        {"corner of an empty board",
         MatchBuilder().Token("b", "black", 0, 0, 0),
         {{0, 0, 1}, {1, 0, 0}, {1, 0, 1}}},
        {"next to a stack of two",
         MatchBuilder()
             .Token("b", "black", 0, 0, 0)
             .Token("w1", "white", 1, 0, 0)
             .Token("w2", "white", 1, 1, 0),
         {{0, 0, 1}, {1, 2, 0}, {1, 0, 1}}},
        {"next to a stack of three",
         MatchBuilder()
             .Token("b", "black", 0, 0, 0)
             .Token("w1", "white", 1, 0, 0)
             .Token("w2", "white", 1, 1, 0)
             .Token("w3", "white", 1, 2, 0),
         {{0, 0, 1}, {1, 0, 1}}},
        {"middle of the board",
         MatchBuilder().Token("b", "black", 2, 0, 3),
         {{2, 0, 4}, {2, 0, 2}, {3, 0, 3}, {1, 0, 3}, {3, 0, 4}, {1, 0, 4}, {3, 0, 2}, {1, 0, 2}}},
        {"edge, on top of a stack",
         MatchBuilder().Token("w", "white", 4, 0, 5).Token("b", "black", 4, 1, 5),
         {{4, 0, 4}, {3, 0, 5}, {3, 0, 4}}},
    };
    for (const auto& c : cases) {
        const auto match = c.board.Build();
        const auto& token = match.tokens.At("b");
        // A copy by value, taken before the search, to show below that the search leaves the
        // moving token untouched.
        const TokenEntity before = *token;
        const auto moves = ai.FindPossibleMoveToTokens(match.TokensMap(), *token);
        EXPECT_EQ(SquaresOf(moves), c.expected) << c.name;
        EXPECT_EQ(*token, before) << c.name;
        // Each move is a separate record that carries the mover's id at the new square, so it must
        // never be the board's own token.
        for (const auto& move : moves) {
            EXPECT_NE(move.get(), token.get()) << c.name;
            EXPECT_EQ(move->id, "b");
        }
    }
}

// A token is covered whether the one above is the opponent's or its own: b0 lies under w0 and b1
// under b2, which leaves b2 and b3 for black.
TEST_F(AIableTest, MovableTokensAreUncoveredCopiesOfOneSide) {
    const auto match = MatchBuilder()
                           .Token("b0", "black", 0, 0, 0)
                           .Token("w0", "white", 0, 1, 0)  // covers b0
                           .Token("b1", "black", 1, 0, 0)
                           .Token("b2", "black", 1, 1, 0)  // covers its own b1
                           .Token("w1", "white", 2, 0, 2)
                           .Token("b3", "black", 3, 0, 3)
                           .Build();
    const auto computer = ai.FindMovableTokens(match.tokens, true);
    EXPECT_EQ(IdsOf(computer), (std::vector<std::string>{"b2", "b3"}));
    // The result holds copies, so changing one does not alter the match.
    EXPECT_NE(computer[0].get(), match.tokens.At("b2").get());
    EXPECT_EQ(IdsOf(ai.FindMovableTokens(match.tokens, false)),
              (std::vector<std::string>{"w0", "w1"}));
}

// The whole stack beneath counts, not just the next level. Of the movable b0, b2, b5 and b3, b0
// stands directly on w0 and b5 stands above w1 with b4 between them, so both are dropped; b2 has
// only its own b1 below and stays.
TEST_F(AIableTest, TokensWithNoBeneathOpponentSkipThoseAboveHumanTokens) {
    const auto match = MatchBuilder()
                           .Token("w0", "white", 0, 0, 0)
                           .Token("b0", "black", 0, 1, 0)  // on a human token
                           .Token("b1", "black", 1, 0, 1)
                           .Token("b2", "black", 1, 1, 1)  // on its own token
                           .Token("w1", "white", 2, 0, 2)
                           .Token("b4", "black", 2, 1, 2)
                           .Token("b5", "black", 2, 2, 2)  // above a human token, not directly
                           .Token("b3", "black", 3, 0, 3)
                           .Build();
    const auto movable = ai.FindMovableTokens(match.tokens, true);
    EXPECT_EQ(IdsOf(ai.FindTokensWithNoBeneathOpponent(match.tokens, movable)),
              (std::vector<std::string>{"b2", "b3"}));
}

// From (2, 2), w0 is one row away and w4 one diagonal step, so both qualify. The rest each fail
// one condition: w1 is covered, w2 is at level 1, w3 is two columns away and b1 is on the mover's
// side.
TEST_F(AIableTest, AdjacentGroundOpponentTokensMustBeUncoveredAndNear) {
    const auto match = MatchBuilder()
                           .Token("b", "black", 2, 0, 2)
                           .Token("w0", "white", 2, 0, 3)  // adjacent, on the ground
                           .Token("w1", "white", 1, 0, 1)  // adjacent, carries w2
                           .Token("w2", "white", 1, 1, 1)  // adjacent, not on the ground
                           .Token("w3", "white", 4, 0, 2)  // too far
                           .Token("b1", "black", 3, 0, 2)  // own token
                           .Token("w4", "white", 3, 0, 1)  // adjacent, on the ground
                           .Build();
    EXPECT_EQ(IdsOf(ai.FindAdjacentY0OpponentTokens(match.tokens, *match.tokens.At("b"))),
              (std::vector<std::string>{"w0", "w4"}));
}

// The level test applies to the target, the first argument. At level 2 its stack already holds
// three, so nothing could be placed on top. The same square is not adjacent to itself, even at
// another level.
TEST_F(AIableTest, IsAdjacentMeansANeighbourSquareNotAtLevelTwo) {
    const auto at = [](int x, int y, int z) { return MatchBuilder::Make("t", "white", x, y, z); };
    const auto from = at(2, 0, 2);
    EXPECT_TRUE(AIable::IsAdjacent(*at(3, 1, 3), *from));
    EXPECT_TRUE(AIable::IsAdjacent(*at(1, 0, 2), *from));
    EXPECT_FALSE(AIable::IsAdjacent(*at(3, 2, 3), *from));
    EXPECT_FALSE(AIable::IsAdjacent(*at(2, 1, 2), *from));
    EXPECT_FALSE(AIable::IsAdjacent(*at(4, 0, 2), *from));
}

// The weights stand in the order forward, lateral, backward. With 0, 2, 1 the 300 draws should
// give about 200 lateral and 100 backward, and the bounds of 150 and 60 leave room for chance.
TEST_F(AIableTest, ChoseMoveTypeDrawsByWeightAndRefusesAllZero) {
    ai.Seed(3);
    std::map<AIable::MoveType, int> drawn;
    for (int i = 0; i < 300; ++i) {
        ++drawn[ai.ChoseMoveType({0, 2, 1})];
    }
    // Indexing a missing key inserts a zero, so this also holds when forward was never drawn.
    EXPECT_EQ(drawn[AIable::MoveType::Forward], 0);
    EXPECT_GT(drawn[AIable::MoveType::Lateral], 150);
    EXPECT_GT(drawn[AIable::MoveType::Backward], 60);
    EXPECT_EQ(ai.ChoseMoveType({1, 0, 0}), AIable::MoveType::Forward);
    // Caught by hand so that the message can be checked as well as the type; an exception of
    // another type would escape and fail the test.
    try {
        ai.ChoseMoveType({0, 0, 0});
        FAIL() << "no error";
    } catch (const Common::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Invalid AIMoveRate");
    }
}

// Forward means towards the computer's own goal row. From row 3 the fixture's opponent, bound for
// row 0, goes forward to row 2, while one bound for row 5 goes forward to row 4.
TEST_F(AIableTest, ChoseMoveToTokenKeepsTheWantedDirectionOfTheComputer) {
    const auto from = MatchBuilder::Make("b", "black", 2, 0, 3);
    const std::vector<TokenPtr> moves = {
        MatchBuilder::Make("b", "black", 2, 0, 4), MatchBuilder::Make("b", "black", 3, 0, 3),
        MatchBuilder::Make("b", "black", 1, 0, 2), MatchBuilder::Make("b", "black", 3, 0, 2)};
    ProbeAI first(5, 6, "black", "white", "black", nullptr);  // goal row 5
    struct Case {
        AIable* opponent;
        AIable::MoveType type;
        std::vector<int> rows;
    };
    const std::vector<Case> cases = {{&ai, AIable::MoveType::Forward, {2}},
                                     {&ai, AIable::MoveType::Lateral, {3}},
                                     {&ai, AIable::MoveType::Backward, {4}},
                                     {&first, AIable::MoveType::Forward, {4}},
                                     {&first, AIable::MoveType::Backward, {2}}};
    for (const auto& c : cases) {
        // Two of the moves lead to row 2, so the pick among them may vary; repeating the draw
        // checks that no pick leaves the wanted row.
        for (int i = 0; i < 20; ++i) {
            const auto chosen = c.opponent->ChoseMoveToToken(*from, moves, c.type);
            ASSERT_TRUE(chosen);
            EXPECT_EQ(chosen->positionZ, c.rows[0]);
        }
    }
    // The only move offered leads backward. The result is null rather than a move in another
    // direction, so callers must be ready for it.
    EXPECT_EQ(ai.ChoseMoveToToken(*from, {moves[0]}, AIable::MoveType::Forward), nullptr);
}

// Only the row decides, whatever the column or level, and the flag selects whose goal row is
// compared.
TEST_F(AIableTest, CanGoalComparesWithEachSidesGoalRow) {
    EXPECT_TRUE(ai.CanGoal(*MatchBuilder::Make("b", "black", 1, 2, 0), true));
    EXPECT_FALSE(ai.CanGoal(*MatchBuilder::Make("b", "black", 1, 0, 5), true));
    EXPECT_TRUE(ai.CanGoal(*MatchBuilder::Make("w", "white", 1, 0, 5), false));
}

// White's w0, w1, w2 carry black dice; what happens to the others decides each case.
MatchBuilder ThreeCovered() {
    // Returned by value, so each test extends a board of its own.
    return MatchBuilder()
        .Token("w0", "white", 0, 0, 0)
        .Token("b0", "black", 0, 1, 0)
        .Token("w1", "white", 1, 0, 0)
        .Token("b1", "black", 1, 1, 0)
        .Token("w2", "white", 2, 0, 0)
        .Token("b2", "black", 2, 1, 0);
}

// Four white tokens are already covered and w4 is the last that can move. Both b3 and b4 are next
// to it, but b3 stands on w3 and would free it by leaving, so b4 has to make the move, landing at
// level 1 on w4.
TEST_F(AIableTest, PerfectGameBehaviorCoversTheLastFreeToken) {
    const auto match = ThreeCovered()
                           .Token("w3", "white", 4, 0, 4)
                           .Token("b3", "black", 4, 1, 4)
                           .Token("w4", "white", 3, 0, 3)  // the last free one
                           .Token("b4", "black", 2, 0, 3)
                           .Build();
    const auto found = ai.PerfectGameBehavior(match.tokens, true);
    // Ends the test here when nothing was found, since the lines below read through the optional.
    ASSERT_TRUE(found);
    EXPECT_EQ(found->MoveFrom->id, "b4");
    EXPECT_EQ(SquaresOf({found->MoveTo}), (std::vector<Square>{{3, 1, 3}}));
    EXPECT_FALSE(found->CanOpponentMove);
    EXPECT_EQ(found->Score, AIable::AIWinScore);
    // MoveFrom equals the board's token in value but is a separate object.
    EXPECT_EQ(*match.tokens.At("b4"), *found->MoveFrom);
    EXPECT_NE(match.tokens.At("b4").get(), found->MoveFrom.get());
}

TEST_F(AIableTest, PerfectGameBehaviorFindsNothingForOtherShapes) {
    struct Case {
        const char* name;
        MatchBuilder board;
    };
    // Case one: one move cannot cover both w3 and w4. Case two: b3 is the only black token near
    // w4, and leaving would uncover w3. Case three: w4 tops a stack of three, so nothing can land
    // on it. Case four: b1 could cover w1, the last free white token, yet with just one other
    // covered the search still reports nothing.
    std::vector<Case> cases = {
        {"two free tokens on different squares", ThreeCovered()
                                                     .Token("w3", "white", 4, 0, 4)
                                                     .Token("w4", "white", 3, 0, 3)
                                                     .Token("b4", "black", 3, 0, 4)},
        {"the only adjacent token stands on an opponent token", ThreeCovered()
                                                                    .Token("w3", "white", 4, 0, 4)
                                                                    .Token("b3", "black", 4, 1, 4)
                                                                    .Token("w4", "white", 4, 0, 3)
                                                                    .Token("b4", "black", 0, 0, 5)},
        {"the free token is at level 2", ThreeCovered()
                                             .Token("w3", "white", 4, 0, 4)
                                             .Token("b3", "black", 4, 1, 4)
                                             .Token("b5", "black", 3, 0, 3)
                                             .Token("b6", "black", 3, 1, 3)
                                             .Token("w4", "white", 3, 2, 3)
                                             .Token("b4", "black", 2, 0, 3)},
        {"too few covered", MatchBuilder()
                                .Token("w0", "white", 0, 0, 0)
                                .Token("b0", "black", 0, 1, 0)
                                .Token("w1", "white", 2, 0, 2)
                                .Token("b1", "black", 1, 0, 2)},
    };
    for (const auto& c : cases) {
        const auto match = c.board.Build();
        EXPECT_FALSE(ai.PerfectGameBehavior(match.tokens, true)) << c.name;
    }
}

// Here w3 is already held down by w4, so one token on top of that stack stops both. The stack
// holds two, hence the landing level of 2.
TEST_F(AIableTest, PerfectGameBehaviorTargetsTheUpperOfTwoStackedFreeTokens) {
    const auto match = ThreeCovered()
                           .Token("w3", "white", 3, 0, 3)
                           .Token("w4", "white", 3, 1, 3)
                           .Token("b4", "black", 3, 0, 2)
                           .Build();
    const auto found = ai.PerfectGameBehavior(match.tokens, true);
    ASSERT_TRUE(found);
    EXPECT_EQ(SquaresOf({found->MoveTo}), (std::vector<Square>{{3, 2, 3}}));
}

// The same shape with the sides swapped: w3 covers b3, the last free black token. The score is
// given from the computer's point of view, so a win for the human is -1.
TEST_F(AIableTest, PerfectGameBehaviorForTheHumanScoresForTheHuman) {
    const auto match = MatchBuilder()
                           .Token("b0", "black", 0, 0, 0)
                           .Token("w0", "white", 0, 1, 0)
                           .Token("b1", "black", 1, 0, 0)
                           .Token("w1", "white", 1, 1, 0)
                           .Token("b2", "black", 2, 0, 0)
                           .Token("w2", "white", 2, 1, 0)
                           .Token("b3", "black", 4, 0, 4)
                           .Token("w3", "white", 4, 0, 3)
                           .Build();
    const auto found = ai.PerfectGameBehavior(match.tokens, false);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->MoveFrom->id, "w3");
    EXPECT_EQ(found->Score, AIable::PlayerWinScore);
}

// Token b sits in the corner (4, 5) with its three neighbour squares stacked three high, so it has
// no move, while a in the opposite corner has three.
TEST_F(AIableTest, RandomActionPicksAMovableTokenAndOneOfItsMoves) {
    const auto match = MatchBuilder()
                           .Token("a", "black", 0, 0, 0)
                           .Token("b", "black", 4, 0, 5)
                           .Token("w1", "white", 3, 0, 5)
                           .Token("w2", "white", 3, 1, 5)
                           .Token("w3", "white", 3, 2, 5)
                           .Token("w4", "white", 4, 0, 4)
                           .Token("w5", "white", 4, 1, 4)
                           .Token("w6", "white", 4, 2, 4)
                           .Token("w7", "white", 3, 0, 4)
                           .Token("w8", "white", 3, 1, 4)
                           .Token("w9", "white", 3, 2, 4)
                           .Build();
    const auto map = match.TokensMap();
    const std::vector<TokenPtr> boxedIn = {match.tokens.At("b")};
    const auto [from, to] = ai.RandomAction(boxedIn, map);
    EXPECT_EQ(from->id, "b");
    EXPECT_EQ(to, nullptr);
    // With no tokens to pick from, even the first of the pair is null, so it must be checked
    // before use.
    EXPECT_EQ(ai.RandomAction({}, map).first, nullptr);

    ai.Seed(11);
    std::map<std::string, int> picked;
    const std::vector<TokenPtr> both = {match.tokens.At("a"), match.tokens.At("b")};
    // The token is drawn before its moves are looked up, so the boxed-in b is picked about as
    // often as a, near 100 times each in 200 draws, and then comes with a null destination.
    for (int i = 0; i < 200; ++i) {
        const auto [f, t] = ai.RandomAction(both, map);
        ++picked[f->id];
        if (t) {
            EXPECT_EQ(f->id, "a");
            // The squares open to a are (0, 1), (1, 0) and (1, 1), whose x and z add up to 2 at
            // most.
            EXPECT_LE(t->positionX + t->positionZ, 2);
        }
    }
    EXPECT_GT(picked["a"], 60);
    EXPECT_GT(picked["b"], 60);
}

}  // namespace
}  // namespace Zelbar::Match::Solo::AIs
