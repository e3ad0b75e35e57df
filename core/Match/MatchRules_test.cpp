/*
 * Checks which moves LegalMoves offers and what ApplyMove makes of them, on small hand-built
 * boards where each token's column, level and row are given outright. The helpers narrow the legal
 * moves to one token, one square or the goal entry, and most tests feed the move they find
 * straight back into ApplyMove. Many dereference that result unchecked, so a changed board must
 * still allow the move. The later tests follow the order in which a move is judged: repetition
 * first, then goal entry, then perfect game, and otherwise the turn passes.
 */
#include "Match/MatchRules.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Common/Errors.h"
#include "Match/MatchFactory.h"
#include "MatchBuilder.h"

namespace Zelbar::Match {
namespace {

using Testing::MatchBuilder;
using Zelbar::Common::IllegalMoveError;

// Filters by erasing, which keeps the remaining moves in the order LegalMoves gave them; the
// neighbour-order test relies on that. The result is empty for an unknown token, a covered one, or
// one whose owner is not on turn.
std::vector<MoveEntity> MovesOf(const MatchEntity& match, const std::string& tokenId) {
    auto moves = MatchRules::LegalMoves(match);
    std::erase_if(moves, [&](const MoveEntity& m) { return m.tokenId != tokenId; });
    return moves;
}

// Goal entries are skipped because they carry the token's own square: a token at (2,5) has a goal
// move that also reads (2,5). The level is not compared, so the returned positionY is the one
// LegalMoves worked out and tests can check it.
std::optional<MoveEntity> MoveTo(const MatchEntity& match, const std::string& tokenId, int x,
                                 int z) {
    for (const auto& m : MovesOf(match, tokenId)) {
        if (!m.isGoal && m.positionX == x && m.positionZ == z) {
            return m;
        }
    }
    return std::nullopt;
}

bool HasGoal(const MatchEntity& match, const std::string& tokenId) {
    const auto moves = MovesOf(match, tokenId);
    return std::any_of(moves.begin(), moves.end(), [](const auto& m) { return m.isGoal; });
}

// The mover stands at (1,1); the target stack at (2,2) is built from the given dice.
struct ClimbCase {
    // Becomes the suffix of the generated test name, so it must be unique in the table and hold
    // only letters, digits and underscores, as GoogleTest demands.
    const char* name;
    int moverHeight, moverJump;
    std::vector<std::pair<int, int>> stack;  // (height, jumpPower), bottom first
    bool legal;
    // Compared only when a move is found; the 0 in the refused rows is a filler.
    int level;
};

class ClimbTest : public testing::TestWithParam<ClimbCase> {};

// Builds the stack from the bottom up, with level as the running sum of the heights below. For
// {{2, 3}, {1, 3}} the dice stand at levels 0 and 2, and the mover is expected at level 3.
TEST_P(ClimbTest, DestinationDependsOnTheStackTopAndJumpPower) {
    const auto& c = GetParam();
    MatchBuilder builder;
    builder.Token("w-0", "white", 1, 0, 1, c.moverHeight, c.moverJump);
    int level = 0;
    int n = 0;
    for (auto [height, jump] : c.stack) {
        // Owners alternate from white at the bottom, so the target's top is sometimes the mover's
        // own colour and sometimes the opponent's; the expected result takes no account of it.
        builder.Token("s" + std::to_string(n), n % 2 ? "black" : "white", 2, level, 2, height,
                      jump);
        ++n;
        level += height;
    }
    const auto match = builder.Build();
    const auto move = MoveTo(match, "w-0", 2, 2);
    ASSERT_EQ(move.has_value(), c.legal);
    if (move) {
        EXPECT_EQ(move->positionY, c.level);
    }
}

// In each row the move is legal exactly when the summed heights of the stack are below moverJump.
// Jump power 3 reaches level 2 but not 3, power 4 reaches 3 but not 4, and power 1 reaches only an
// empty square. The jump powers inside the stack and the mover's own height play no part.
INSTANTIATE_TEST_SUITE_P(
    DiceKinds, ClimbTest,
    testing::Values(ClimbCase{"OrdinaryOntoEmpty", 1, 3, {}, true, 0},
                    ClimbCase{"OrdinaryOntoOne", 1, 3, {{1, 3}}, true, 1},
                    ClimbCase{"OrdinaryOntoTwo", 1, 3, {{1, 3}, {1, 3}}, true, 2},
                    ClimbCase{"OrdinaryNotOntoThree", 1, 3, {{1, 3}, {1, 3}, {1, 3}}, false, 0},
                    ClimbCase{"OrdinaryOntoTall", 1, 3, {{2, 3}}, true, 2},
                    ClimbCase{"LowJumpOntoOrdinary", 1, 2, {{1, 3}}, true, 1},
                    ClimbCase{"LowJumpNotOntoTall", 1, 2, {{2, 3}}, false, 0},
                    ClimbCase{"LowJumpNotOntoTwo", 1, 2, {{1, 3}, {1, 3}}, false, 0},
                    ClimbCase{"HighJumpOntoThree", 1, 4, {{1, 3}, {1, 3}, {1, 3}}, true, 3},
                    ClimbCase{"HighJumpOntoOrdinaryOnTall", 1, 4, {{2, 3}, {1, 3}}, true, 3},
                    ClimbCase{"HighJumpNotOntoFour", 1, 4, {{2, 3}, {2, 3}}, false, 0},
                    ClimbCase{"TallJumpsByItsStoredPower", 2, 2, {{1, 3}}, true, 1},
                    ClimbCase{"TallWithPowerOneOnlyToEmpty", 2, 1, {{1, 3}}, false, 0}),
    [](const auto& param) { return param.param.name; });

// The last argument is the obstacle's height, and o1 without one counts as 1. The landing levels
// are therefore 1 and 2, while the obstacle of height 3 is out of reach for a token with the
// builder's default jump power.
TEST(LegalMovesTest, ObstaclesStackAndCanBeClimbed) {
    auto match = MatchBuilder()
                     .Token("w-0", "white", 1, 0, 1)
                     .Obstacle("o1", 2, 0, 2)
                     .Obstacle("o2", 1, 0, 2, 2)
                     .Obstacle("o3", 0, 0, 2, 3)
                     .Build();
    EXPECT_EQ(MoveTo(match, "w-0", 2, 2)->positionY, 1);
    EXPECT_EQ(MoveTo(match, "w-0", 1, 2)->positionY, 2);
    EXPECT_FALSE(MoveTo(match, "w-0", 0, 2));
}

// The board has columns 0 to 4 and rows 0 to 5. An inner square has eight neighbours, an edge
// square loses three of them and a corner five. None of the squares lies in row 5, white's goal
// row, so no goal entry is mixed into the counts.
TEST(LegalMovesTest, CornerEdgeAndInnerSquaresOnAnEmptyBoard) {
    const struct {
        int x, z;
        std::size_t squares;
    } cases[] = {{0, 1, 5}, {4, 3, 5}, {2, 2, 8}, {0, 2, 5}};
    for (const auto& c : cases) {
        auto match = MatchBuilder().Token("w-0", "white", c.x, 0, c.z).Build();
        EXPECT_EQ(MovesOf(match, "w-0").size(), c.squares) << c.x << "," << c.z;
    }
    // Row 0 corner: three squares, and it is not white's goal row.
    auto corner = MatchBuilder().Token("w-0", "white", 0, 0, 0).Build();
    EXPECT_EQ(MovesOf(corner, "w-0").size(), 3U);
    EXPECT_FALSE(HasGoal(corner, "w-0"));
}

// From (2,5) every step to row 6 falls off the board, which removes row+1 and the first two
// diagonals. The five squares left keep their relative order, and the goal entry follows them with
// the token's own square as its coordinates.
TEST(LegalMovesTest, SquareMovesFollowTheNeighbourOrderThenTheGoal) {
    auto match = MatchBuilder().Token("w-0", "white", 2, 0, 5).Build();
    std::vector<std::tuple<int, int, bool>> got;
    for (const auto& m : MovesOf(match, "w-0")) {
        got.emplace_back(m.positionX, m.positionZ, m.isGoal);
    }
    EXPECT_EQ(got, (std::vector<std::tuple<int, int, bool>>{{2, 4, false},
                                                            {3, 5, false},
                                                            {1, 5, false},
                                                            {3, 4, false},
                                                            {1, 4, false},
                                                            {2, 5, true}}));
}

TEST(LegalMovesTest, CoveredTokensCannotMoveWhoeverCoversThem) {
    auto match = MatchBuilder()
                     .Token("w-0", "white", 1, 0, 1)
                     .Token("b-0", "black", 1, 1, 1)
                     .Token("w-1", "white", 3, 0, 3)
                     .Token("w-2", "white", 3, 1, 3)
                     .Build();
    EXPECT_TRUE(MovesOf(match, "w-0").empty());
    EXPECT_TRUE(MovesOf(match, "w-1").empty());
    EXPECT_FALSE(MovesOf(match, "w-2").empty());
    EXPECT_TRUE(MovesOf(match, "b-0").empty());  // not black's turn
}

// Tokens are edited in place through the pointers in the map, and LegalMoves works from the match
// as it is at each call, so no rebuild is needed. Both tokens of the stack are moved to row 5
// before asking again, so that w-stacked still has something beneath it at level 1.
TEST(LegalMovesTest, GoalsBelongToTheFarRowOfEachSide) {
    auto match = MatchBuilder()
                     .Token("w-far", "white", 0, 0, 5)
                     .Token("b-base", "black", 4, 0, 4)
                     .Token("w-stacked", "white", 4, 1, 4)
                     .Token("w-home", "white", 2, 0, 0)
                     .Token("b-far", "black", 3, 0, 0)
                     .Build();
    EXPECT_TRUE(HasGoal(match, "w-far"));
    EXPECT_FALSE(HasGoal(match, "w-home"));
    match.tokens.At("w-stacked")->positionZ = 5;  // on top of a stack in the goal row
    match.tokens.At("b-base")->positionZ = 5;
    EXPECT_TRUE(HasGoal(match, "w-stacked"));
    match.turnPlayerId = "black";
    EXPECT_TRUE(HasGoal(match, "b-far"));
    EXPECT_FALSE(HasGoal(match, "b-base"));  // covered
}

TEST(LegalMovesTest, NoMovesOnceTheMatchIsOver) {
    auto match = MatchBuilder().Token("w-0", "white", 2, 0, 2).Build();
    ASSERT_FALSE(MatchRules::LegalMoves(match).empty());
    // The unary plus turns each lambda into a plain function pointer. Without it the three would
    // have different types and could not share one initializer list.
    for (auto end : {+[](MatchEntity& m) { m.winner = "black"; },
                     +[](MatchEntity& m) { m.isRepetition = true; },
                     +[](MatchEntity& m) { m.isEnded = true; }}) {
        auto ended = match.Clone();
        end(ended);
        EXPECT_TRUE(MatchRules::LegalMoves(ended).empty());
        // The move comes from the match that is still running, because the ended clone has no
        // legal moves to take one from. The refusal is thus due to the end of the match and not to
        // the move itself.
        EXPECT_THROW(MatchRules::ApplyMove(ended, MatchRules::LegalMoves(match)[0]),
                     IllegalMoveError);
    }
}

// The token climbs from (1,1) onto b-0 at (2,2), so it must end at level 1. The given 41.5 goes
// both to the record and to the mover's clock.
TEST(ApplyMoveTest, ASquareMoveUpdatesTheSharedTokenRecordsAndPassesTheTurn) {
    auto match = MatchBuilder()
                     .Token("w-0", "white", 1, 0, 1)
                     .Token("b-0", "black", 2, 0, 2)
                     .Token("b-1", "black", 4, 0, 4)
                     .Build();
    const TokenPtr shared = match.tokens.At("w-0");
    const auto outcome = MatchRules::ApplyMove(match, *MoveTo(match, "w-0", 2, 2), 41.5F);
    EXPECT_EQ(outcome, MoveOutcome::TurnPassed);
    EXPECT_EQ(shared->positionX, 2);
    EXPECT_EQ(shared->positionY, 1);
    // Compares pointers, not contents: the moved token, the entry in the map and
    // previousMovedToken must stay one object, so that whoever holds the token sees it move.
    EXPECT_EQ(match.previousMovedToken, shared);
    EXPECT_EQ(match.tokens.At("w-0"), shared);
    ASSERT_EQ(match.records.size(), 1U);
    const auto& record = match.records[0];
    EXPECT_EQ(record.turn, 1);
    EXPECT_EQ(record.tokenFrom->positionX, 1);
    EXPECT_EQ(record.tokenFrom->positionY, 0);
    EXPECT_EQ(record.tokenTo->positionX, 2);
    EXPECT_EQ(record.timeLeft, 41.5F);
    // The hash strings together column, level and row of each token in tokens order: 212 for w-0
    // after the climb, 202 for b-0 and 404 for b-1.
    EXPECT_EQ(record.positionsHash, "212202404");
    EXPECT_EQ(match.players.At("white").timeLeft, 41.5F);
    EXPECT_EQ(match.turnCount, 1);
    EXPECT_EQ(match.turnPlayerId, "black");
    EXPECT_FALSE(match.winner);
}

// As a token is changed in place, a record that held the shared token would show row 2 in
// records[0] after the third move. Records must hold copies, while previousMovedToken follows the
// live token.
TEST(ApplyMoveTest, EarlierRecordsKeepTheirPositionWhenTheTokenMovesAgain) {
    auto match = MatchFactory::NewMatch({});
    MatchRules::ApplyMove(match, *MoveTo(match, "white-0", 0, 1));
    MatchRules::ApplyMove(match, *MoveTo(match, "black-0", 4, 4));
    MatchRules::ApplyMove(match, *MoveTo(match, "white-0", 0, 2));
    EXPECT_EQ(match.records[0].tokenTo->positionZ, 1);
    EXPECT_EQ(match.records[2].tokenTo->positionZ, 2);
    EXPECT_EQ(match.previousMovedToken->positionZ, 2);
}

TEST(ApplyMoveTest, TimeLeftDefaultsToTheMoversClock) {
    auto match = MatchFactory::NewMatch({.timeLimit = 30});
    MatchRules::ApplyMove(match, MatchRules::LegalMoves(match)[0]);
    EXPECT_EQ(match.records[0].timeLeft, 30.0F);
}

// The fields of a case are token, goal flag, column, level and row. The position hash is compared
// after all the attempts, so a refused move that had already shifted its token would show up
// there.
TEST(ApplyMoveTest, IllegalMovesAreRefusedAndLeaveTheMatchUnchanged) {
    auto match = MatchFactory::NewMatch({});
    const std::string before = match.GetPositionsHash();
    const MoveEntity cases[] = {
        {"white-0", false, 0, 0, 2},  // two rows away
        {"black-0", false, 4, 0, 4},  // not black's turn
        {"white-0", true, 0, 0, 0},   // row 0 is black's goal row
        {"white-0", false, 0, 1, 1},  // wrong level for an empty square
        {"nobody", false, 0, 0, 1},
    };
    for (const auto& move : cases) {
        EXPECT_THROW(MatchRules::ApplyMove(match, move), IllegalMoveError) << move.tokenId;
    }
    EXPECT_EQ(match.GetPositionsHash(), before);
    EXPECT_TRUE(match.records.empty());
}

// Plays white's w-0 between (0,2) and (0,3) while black's b-0 shuttles between (4,2) and (4,3).
MatchEntity ShuttleMatch() {
    return MatchBuilder().Token("w-0", "white", 0, 0, 2).Token("b-0", "black", 4, 0, 2).Build();
}

// The moves repeat every four: white to row 3, black to row 3, white to row 2, black to row 2. The
// count starts afresh on each call, so both tokens must stand in row 2 with white on turn when it
// begins.
void Shuttle(MatchEntity& match, int moves) {
    for (int i = 0; i < moves; ++i) {
        const bool white = i % 2 == 0;
        const int z = (i / 2) % 2 == 0 ? 3 : 2;
        MatchRules::ApplyMove(match, *MoveTo(match, white ? "w-0" : "b-0", white ? 0 : 4, z));
    }
}

// Moves 1, 5, 9 and 13 lead to the same position. The starting position also returns after moves
// 4, 8 and 12, which would make four with the start itself, yet no draw is expected then:
// positions count once a move has recorded them.
TEST(RepetitionRuleTest, TheFourthOccurrenceOfAPositionIsADraw) {
    auto match = ShuttleMatch();
    // Positions after each move cycle with period 4; the fourth occurrence of the first one
    // comes with move 13.
    Shuttle(match, 12);
    EXPECT_FALSE(match.isRepetition);
    const auto outcome = MatchRules::ApplyMove(match, *MoveTo(match, "w-0", 0, 3));
    EXPECT_EQ(outcome, MoveOutcome::Repetition);
    EXPECT_TRUE(match.isRepetition);
    EXPECT_FALSE(match.winner);
    EXPECT_EQ(match.turnPlayerId, "white");  // the turn does not pass
    // The drawing move is recorded, giving 13 records, but does not raise turnCount, which goes up
    // only when the turn passes.
    EXPECT_EQ(match.turnCount, 12);
    EXPECT_EQ(match.records.size(), 13U);
}

// A goal entry leaves the token's coordinates as they are, so the hash after it equals the hash
// before. With three such records in place the entry makes the fourth, and repetition is decided
// before the goal. The token is still marked as in the goal, since the move is made before its
// outcome is judged.
TEST(RepetitionRuleTest, AGoalEntryFromAThriceRecordedPositionIsADraw) {
    auto match =
        MatchBuilder().Token("w-0", "white", 0, 0, 5).Token("b-0", "black", 4, 0, 2).Build();
    const std::string hash = match.GetPositionsHash();
    for (int i = 0; i < 3; ++i) {
        match.records.push_back(MatchRecordEntity{.turn = i + 1, .positionsHash = hash});
    }
    const auto outcome = MatchRules::ApplyMove(match, MoveEntity{"w-0", true, 0, 0, 5});
    EXPECT_EQ(outcome, MoveOutcome::Repetition);
    EXPECT_FALSE(match.winner);
    EXPECT_TRUE(match.tokens.At("w-0")->isOnGoal);
}

// The recorded hash still reads 005 for w-0 and 402 for b-0: entering the goal does not take the
// token off its square. A deciding move also leaves turnPlayerId with the winner.
TEST(GoalRuleTest, AGoalEntryWinsAndKeepsThePosition) {
    auto match =
        MatchBuilder().Token("w-0", "white", 0, 0, 5).Token("b-0", "black", 4, 0, 2).Build();
    const auto outcome = MatchRules::ApplyMove(match, MoveEntity{"w-0", true, 0, 0, 5});
    EXPECT_EQ(outcome, MoveOutcome::Goal);
    EXPECT_EQ(match.winner, "white");
    EXPECT_FALSE(match.isPerfectGame);
    EXPECT_EQ(match.records[0].positionsHash, "005402");
    EXPECT_EQ(match.turnPlayerId, "white");
}

// A 3-column board: three tokens a side.
MatchBuilder ThreeColumns() {
    return MatchBuilder("3x4");
}

// Black's b-2 is the only uncovered black token; w-2 can climb onto it.
MatchEntity OneFreeTokenLeft() {
    return ThreeColumns()
        .Token("b-0", "black", 0, 0, 1)
        .Token("w-0", "white", 0, 1, 1)
        .Token("b-1", "black", 1, 0, 1)
        .Token("w-1", "white", 1, 1, 1)
        .Token("b-2", "black", 2, 0, 2)
        .Token("w-2", "white", 2, 0, 1)
        .Build();
}

TEST(PerfectGameTest, CoveringTheLastFreeTokenWins) {
    auto match = OneFreeTokenLeft();
    const auto outcome = MatchRules::ApplyMove(match, *MoveTo(match, "w-2", 2, 2));
    EXPECT_EQ(outcome, MoveOutcome::PerfectGame);
    EXPECT_EQ(match.winner, "white");
    EXPECT_TRUE(match.isPerfectGame);
}

// Black's b-0 lies under white, so the result hangs on b-1 and b-2. Moving w-1 to the empty (2,2)
// leaves b-2 free and the turn passes. Each branch plays on its own clone because ApplyMove
// changes the match in place.
TEST(PerfectGameTest, ATokenCoveredOnlyByItsOwnSideDoesNotCount) {
    // b-1 is covered only by black's own b-2.
    const auto position = ThreeColumns()
                              .Token("b-0", "black", 0, 0, 1)
                              .Token("w-0", "white", 0, 1, 1)
                              .Token("b-1", "black", 1, 0, 2)
                              .Token("b-2", "black", 1, 1, 2)
                              .Token("w-1", "white", 2, 0, 1)
                              .Token("w-2", "white", 2, 0, 3)
                              .Build();
    auto goesOn = position.Clone();
    EXPECT_EQ(MatchRules::ApplyMove(goesOn, *MoveTo(goesOn, "w-1", 2, 2)), MoveOutcome::TurnPassed);

    auto covered = position.Clone();  // climbing onto b-2 covers both black tokens of that square
    EXPECT_EQ(MatchRules::ApplyMove(covered, *MoveTo(covered, "w-1", 1, 2)),
              MoveOutcome::PerfectGame);
    EXPECT_EQ(covered.tokens.At("w-1")->positionY, 2);
}

// There are three pairs of a white token above a black one, as many as black has tokens, but b-0
// appears in two of them. Counting pairs would wrongly report black as fully covered while b-2 is
// free.
TEST(PerfectGameTest, CanMoveOpponentCountsDistinctCoveredTokens) {
    // Two white tokens above the same black token count it once.
    auto match = ThreeColumns()
                     .Token("b-0", "black", 0, 0, 0)
                     .Token("w-0", "white", 0, 1, 0)
                     .Token("w-1", "white", 0, 2, 0)
                     .Token("b-1", "black", 1, 0, 0)
                     .Token("w-2", "white", 1, 1, 0)
                     .Token("b-2", "black", 2, 0, 0)
                     .Build();
    EXPECT_TRUE(MatchRules::CanMoveOpponent(match, "white", "black"));
    match.tokens.At("b-2")->positionX = 1;
    match.tokens.At("b-2")->positionY = 2;
    // Level 1 of this square is now empty, and b-1 still counts as covered: a higher level on the
    // same square is enough, the tokens need not touch.
    match.tokens.At("w-2")->positionY = 3;  // w-2 now above b-1 and b-2
    EXPECT_FALSE(MatchRules::CanMoveOpponent(match, "white", "black"));
}

// Plays the covering move on a clone first to learn the hash it leads to, then plants that hash
// three times. The same move then both completes the fourth occurrence and covers the last free
// token, and repetition must win.
TEST(ApplyMoveTest, RepetitionOutranksAPerfectGame) {
    auto match = OneFreeTokenLeft();
    auto after = match.Clone();
    MatchRules::ApplyMove(after, *MoveTo(after, "w-2", 2, 2));
    for (int i = 0; i < 3; ++i) {
        match.records.push_back(MatchRecordEntity{.positionsHash = after.GetPositionsHash()});
    }
    EXPECT_EQ(MatchRules::ApplyMove(match, *MoveTo(match, "w-2", 2, 2)), MoveOutcome::Repetition);
    EXPECT_FALSE(match.isPerfectGame);
}

TEST(FindLegalMoveTest, FillsInTheLevelAndRefusesWhatIsNotLegal) {
    auto match = MatchBuilder()
                     .Token("w-0", "white", 1, 0, 5)
                     .Token("b-0", "black", 2, 0, 4)
                     .Token("b-1", "black", 2, 1, 4)
                     .Build();
    const auto climb = MatchRules::FindLegalMove(match, "w-0", false, 2, 4);
    ASSERT_TRUE(climb);
    EXPECT_EQ(climb->positionY, 2);
    // No square is passed for a goal entry, so the default 0, 0 must be ignored; the move found
    // carries the token's own square (1,5).
    const auto goal = MatchRules::FindLegalMove(match, "w-0", true);
    ASSERT_TRUE(goal);
    EXPECT_EQ(std::tie(goal->positionX, goal->positionZ), std::tuple(1, 5));
    EXPECT_FALSE(MatchRules::FindLegalMove(match, "w-0", false, 3, 4));  // two columns away
    EXPECT_FALSE(MatchRules::FindLegalMove(match, "b-1", false, 3, 4));  // not black's turn
    EXPECT_FALSE(MatchRules::FindLegalMove(match, "nobody", true));
}

// The move asks for level 9, yet the token lands on level 1, directly above b-0: the level is
// worked out from the board. ApplyMove, by contrast, refuses a move with the wrong level.
TEST(MoveTokenOnBoardTest, MovesTheSharedTokenAtTheLevelOfTheSquare) {
    auto match =
        MatchBuilder().Token("w-0", "white", 1, 0, 1).Token("b-0", "black", 2, 0, 2).Build();
    const TokenPtr shared = match.tokens.At("w-0");
    const auto before = MatchRules::MoveTokenOnBoard(match, MoveEntity{"w-0", false, 2, 9, 2});
    EXPECT_EQ(std::tie(shared->positionX, shared->positionY, shared->positionZ),
              std::tuple(2, 1, 2));
    EXPECT_EQ(before->positionX, 1);
    EXPECT_TRUE(match.records.empty());  // recording is the session's next step
}

}  // namespace
}  // namespace Zelbar::Match
