// The incremental position against the match record it stands for, over many random games.
#include "Match/Position.h"

#include <gtest/gtest.h>

#include <random>

#include "Common/Errors.h"
#include "Match/MatchFactory.h"
#include "Match/MatchRules.h"
#include "MatchBuilder.h"

namespace Zelbar::Match {
namespace {

// The legal moves read off the record's own operations (tokens map, covering, destination
// test), without the position.
std::vector<MoveEntity> RecordMoves(const MatchEntity& match) {
    std::vector<MoveEntity> moves;
    if (match.IsOver()) {
        return moves;
    }
    // The map is indexed by column, then row, and each square lists its elements from the ground
    // up, so back() is the element a mover would land on.
    const auto map = match.TokensMap();
    const int goalRow = match.GoalRowOf(match.turnPlayerId);
    // The order of these steps is part of the check: the result is compared as a whole vector with
    // the position's own list, so the same moves in another order would fail.
    constexpr int steps[8][2] = {{0, 1}, {0, -1}, {1, 0},  {-1, 0},
                                 {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    for (const auto& [id, token] : match.tokens) {
        if (token->playerId != match.turnPlayerId || token->isOnGoal ||
            !match.CanMoveToken(*token)) {
            continue;
        }
        for (const auto& [dx, dz] : steps) {
            const int x = token->positionX + dx;
            const int z = token->positionZ + dz;
            if (x < 0 || x >= match.Width() || z < 0 || z >= match.Depth()) {
                continue;
            }
            const auto& square = map[x][z];
            if (square.empty() || square.back()->CanBeDestination(*token)) {
                int level = 0;
                // The landing level is the sum of the heights in the stack, not their number: a
                // die two high with a die one high on it gives level 3.
                for (const auto& element : square) {
                    level += element->height;
                }
                moves.push_back({id, false, x, level, z});
            }
        }
        if (token->positionZ == goalRow) {
            moves.push_back({id, true, token->positionX, token->positionY, token->positionZ});
        }
    }
    return moves;
}

// Token k of the position is entry k of match.tokens, so this works only for a position with the
// same tokens in the same order as the match. The square number goes back to column and row
// through the geometry tables; the level is taken over as it is.
MoveEntity ToEntity(const MatchEntity& match, const Position& position, const Move& move) {
    const auto& geometry = position.Geometry();
    return {match.tokens.EntryAt(static_cast<std::size_t>(move.Token)).first, move.IsGoal,
            geometry.Column[static_cast<std::size_t>(move.Square)], move.Level,
            geometry.Row[static_cast<std::size_t>(move.Square)]};
}

PositionOutcome Expected(MoveOutcome outcome) {
    switch (outcome) {
        case MoveOutcome::TurnPassed:
            return PositionOutcome::Ongoing;
        case MoveOutcome::Repetition:
            return PositionOutcome::Repetition;
        case MoveOutcome::Goal:
            return PositionOutcome::Goal;
        case MoveOutcome::PerfectGame:
            return PositionOutcome::PerfectGame;
    }
    return PositionOutcome::Ended;
}

// Compares token by token, then by hash, then by repetition count. The ASSERT macros leave just
// this function, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop the test as well.
void ExpectSameBoard(const MatchEntity& match, const Position& position) {
    ASSERT_EQ(position.NumTokens(), static_cast<int>(match.tokens.size()));
    for (int k = 0; k < position.NumTokens(); ++k) {
        const auto& token = *match.tokens.EntryAt(static_cast<std::size_t>(k)).second;
        const int square = position.SquareOf(k);
        ASSERT_EQ(position.Geometry().Column[static_cast<std::size_t>(square)], token.positionX);
        ASSERT_EQ(position.Geometry().Row[static_cast<std::size_t>(square)], token.positionZ);
        ASSERT_EQ(position.LevelOf(k), token.positionY) << token.id;
        ASSERT_EQ(position.IsOnGoal(k), token.isOnGoal) << token.id;
    }
    ASSERT_EQ(position.Hash(), position.HashFromScratch());
    const Position reread = Position::FromMatch(match);
    ASSERT_EQ(reread.Hash(), position.Hash());
    // Each record keeps one hash text, so counting equal texts gives the number of times this
    // board was recorded. The played position and the one read from the match must both arrive at
    // that number.
    const auto seen = std::count_if(match.records.begin(), match.records.end(), [&](auto& r) {
        return r.positionsHash == match.GetPositionsHash();
    });
    ASSERT_EQ(position.TimesSeen(position.Hash()), seen);
    ASSERT_EQ(reread.TimesSeen(position.Hash()), seen);
}

MatchEntity Small() {
    return MatchFactory::NewMatch({});
}
MatchEntity Large() {
    return MatchFactory::NewMatch({.boardType = "6x7"});
}
// Every dice kind and obstacles on the ground.
MatchEntity Variety() {
    auto match = MatchFactory::NewMatch({.boardType = "6x7"});
    for (const auto& [id, token] : match.tokens) {
        // The last character of the id serves as the die's number, so dice of both sides get the
        // same traits. Number 1 is two levels high with jump power 3, number 2 jumps 4, number 3
        // jumps 2, and the others have height 1 and jump power 3.
        const int n = id.back() - '0';
        token->height = n == 1 ? 2 : 1;
        token->jumpPower = n == 2 ? 4 : n == 3 ? 2 : 3;
    }
    for (int x : {1, 4}) {
        match.obstacles.push_back(Testing::MatchBuilder::Make("obstacle-" + std::to_string(x),
                                                              "obstacle", x, 0, 3, 1, 0));
    }
    return match;
}

struct Layout {
    const char* name;
    // A function and not a ready match: copies of a match share their token objects, so a new game
    // needs newly made tokens to start from the opening.
    MatchEntity (*make)();
};

class PositionGamesTest : public testing::TestWithParam<Layout> {};

// Most moves prefer a position seen before, so draws by repetition come up too.
TEST_P(PositionGamesTest, RandomGamesAgreeWithTheRecordMoveByMove) {
    std::mt19937 random(17);
    std::map<PositionOutcome, int> endings;
    for (int game = 0; game < 60; ++game) {
        MatchEntity match = GetParam().make();
        Position position = Position::FromMatch(match);
        for (int ply = 0; ply < 300 && !match.IsOver(); ++ply) {
            ASSERT_NO_FATAL_FAILURE(ExpectSameBoard(match, position));
            const MoveList moves = position.LegalMoves();
            std::vector<MoveEntity> listed;
            for (const Move& move : moves) {
                listed.push_back(ToEntity(match, position, move));
                ASSERT_TRUE(position.IsLegal(move));
            }
            ASSERT_EQ(listed, RecordMoves(match));
            if (moves.Empty()) {
                break;
            }
            std::vector<Move> seenBefore;
            for (const Move& move : moves) {
                // Each move is tried on a copy, so the game itself stays where it is. A count
                // above zero means the board after the move has been recorded before.
                Position next = position;
                next.Play(move);
                if (next.TimesSeen(next.Hash()) > 0) {
                    seenBefore.push_back(move);
                }
            }
            // With a repeating move at hand, about seven draws in eight take one; the eighth picks
            // from the full list, which can still hit a repeat. Without one, the short circuit
            // skips the first draw.
            const bool repeat = !seenBefore.empty() && random() % 8 != 0;
            const Move move = repeat ? seenBefore[random() % seenBefore.size()]
                                     : moves[static_cast<int>(random() % moves.Size())];
            // The same move goes to the record and to the position. The record's result is the
            // yardstick for the outcome, the end of the game and the side to move, where side 0 is
            // the player marked isFirst.
            const auto outcome = MatchRules::ApplyMove(match, ToEntity(match, position, move));
            ASSERT_EQ(position.Apply(move), Expected(outcome));
            ASSERT_EQ(position.IsOver(), match.IsOver());
            ASSERT_EQ(position.SideToMove(), match.players.At(match.turnPlayerId).isFirst ? 0 : 1);
        }
        // The loop checks the board before each move, so the board after the last move needs its
        // own check.
        ASSERT_NO_FATAL_FAILURE(ExpectSameBoard(match, position));
        ++endings[position.Outcome()];
    }
    // Guards the test itself: without a repetition and a win by goal or perfect game among the
    // games, those branches would pass unexercised. An outcome that did not come up reads as 0, as
    // the map's operator creates the entry.
    EXPECT_GT(endings[PositionOutcome::Repetition], 0);
    EXPECT_GT(endings[PositionOutcome::Goal] + endings[PositionOutcome::PerfectGame], 0);
}

// Games played on the position alone, written back into a copy of the match at every ply: the
// match reads back as the same board, turn and outcome, and the record it was copied from (which
// shares its token objects) is untouched.
TEST_P(PositionGamesTest, WrittenIntoTheMatchReadsBackTheSame) {
    std::mt19937 random(29);
    for (int game = 0; game < 40; ++game) {
        const MatchEntity start = GetParam().make();
        // Hash and turn are kept as separate strings from before the first write. The copy shares
        // its tokens with start, so a write through a shared token would change both matches and a
        // comparison between them would show nothing.
        const std::string startHash = start.GetPositionsHash();
        const std::string startTurn = start.turnPlayerId;
        Position position = Position::FromMatch(start);
        MatchEntity written = start;  // shares the token objects
        for (int ply = 0; ply < 300; ++ply) {
            // Writing comes before the test for the end, so the opening and the final board of a
            // finished game are both written and read back.
            position.WriteInto(written);
            const Position reread = Position::BoardOf(written);
            ASSERT_EQ(reread.Hash(), position.Hash());
            ASSERT_EQ(reread.SideToMove(), position.SideToMove());
            ASSERT_EQ(reread.Outcome(), position.Outcome());
            ASSERT_EQ(reread.Winner(), position.Winner());
            for (int k = 0; k < position.NumTokens(); ++k) {
                ASSERT_EQ(reread.SquareOf(k), position.SquareOf(k));
                ASSERT_EQ(reread.LevelOf(k), position.LevelOf(k));
                ASSERT_EQ(reread.IsOnGoal(k), position.IsOnGoal(k));
            }
            ASSERT_EQ(written.isPerfectGame, position.Outcome() == PositionOutcome::PerfectGame);
            if (position.IsOver()) {
                break;
            }
            const MoveList moves = position.LegalMoves();
            if (moves.Empty()) {
                break;
            }
            position.Apply(moves[static_cast<int>(random() % moves.Size())]);
        }
        ASSERT_EQ(start.GetPositionsHash(), startHash);
        ASSERT_EQ(static_cast<const std::string&>(start.turnPlayerId), startTurn);
        ASSERT_FALSE(start.IsOver());
    }
}

TEST(PositionTest, RefusesToWriteIntoAnotherMatch) {
    const Position small = Position::FromMatch(MatchFactory::NewMatch({}));
    MatchEntity large = MatchFactory::NewMatch({.boardType = "6x7"});
    EXPECT_THROW(small.WriteInto(large), Zelbar::Common::InvalidOperationError);
}

INSTANTIATE_TEST_SUITE_P(Layouts, PositionGamesTest,
                         testing::Values(Layout{"Small", &Small}, Layout{"Large", &Large},
                                         Layout{"Variety", &Variety}),
                         [](const auto& param) { return param.param.name; });

TEST(PositionTest, TheOpeningIsTheStandardLayout) {
    const auto match = MatchFactory::NewMatch({});
    Position opening = Position::Opening(5, 6);
    Position read = Position::FromMatch(match);
    // The factory interleaves the sides; the same squares hold the same numbers either way.
    for (int square = 0; square < 30; ++square) {
        // Numbers are compared instead of token indexes, since the two positions hold their tokens
        // in different orders. TopOf is asked just for squares that hold something.
        ASSERT_EQ(opening.CountOn(square), read.CountOn(square));
        if (opening.CountOn(square) > 0) {
            EXPECT_EQ(opening.NumberOf(opening.TopOf(square)), read.NumberOf(read.TopOf(square)));
        }
    }
    EXPECT_EQ(opening.LegalMoves().Size(), read.LegalMoves().Size());
}

TEST(PositionTest, TheOpeningObservedFromEitherSideIsTheSame) {
    const Position opening = Position::Opening(5, 6);
    for (int side : {0, 1}) {
        std::array<std::uint8_t, 90> cells{};
        opening.Observe(side, cells);
        for (int i = 0; i < 90; ++i) {
            // The 90 cells are 6 rows of 3 levels of 5 columns. The viewer's dice 0 to 4 fill the
            // ground cells of the first row; the last row's ground cells start at 5 * 3 * 5 = 75,
            // so cell 77 holds 77 - 70 = 7. The rest are empty.
            const int expected = i < 5 ? i : (i >= 75 && i < 80 ? i - 70 : Position::EmptyCell);
            EXPECT_EQ(cells[static_cast<std::size_t>(i)], expected)
                << "side " << side << " cell " << i;
        }
    }
}

// The observation read square by square, each stack from the ground, for checks.
std::array<std::uint8_t, 90> ObservedStacks(const Position& position, int side) {
    std::array<std::uint8_t, 90> cells{};
    for (int row = 0; row < 6; ++row) {
        for (int level = 0; level < 3; ++level) {
            for (int column = 0; column < 5; ++column) {
                // Squares are numbered column by column, six rows each. Side 1 sees the board
                // turned by half a circle with the numbers mirrored: its row 0, column 1 is square
                // (4 - 1) * 6 + 5 = 23, and a die numbered 8 there reads as 9 - 8 = 1.
                const int square = side == 0 ? column * 6 + row : (4 - column) * 6 + (5 - row);
                int value = Position::EmptyCell;
                if (level < position.CountOn(square)) {
                    const int number = position.NumberOf(position.ElementAt(square, level));
                    value = side == 0 ? number : 9 - number;
                }
                cells[static_cast<std::size_t>((row * 3 + level) * 5 + column)] =
                    static_cast<std::uint8_t>(value);
            }
        }
    }
    return cells;
}

TEST(PositionTest, ObservesEachStackFromTheGroundWhateverTheHeightsAndLevels) {
    std::mt19937 random(3);
    std::vector<Position> positions;
    for (int game = 0; game < 20; ++game) {
        Position position = Position::Opening(5, 6);
        for (int ply = 0; ply < 60 && !position.IsOver(); ++ply) {
            positions.push_back(position);
            MoveList moves;
            position.PolicyMoves(position.SideToMove(), moves);
            if (moves.Empty()) {
                break;
            }
            position.Play(moves[static_cast<int>(random() % static_cast<unsigned>(moves.Size()))]);
        }
    }
    // A die two levels high under another, and a die standing at level 2 on an empty square:
    // levels that are not places in the stack.
    for (const auto& [height, level] : {std::pair{2, 0}, std::pair{1, 2}}) {
        Position odd(5, 6);
        for (int n = 0; n < 10; ++n) {
            Position::Element token;
            token.Column = n % 5;
            token.Row = n < 5 ? 0 : 5;
            token.Side = n < 5 ? 0 : 1;
            token.Number = n < 5 ? n : 14 - n;
            if (n == 0) {
                token.Height = height;
                token.Level = level;
            }
            if (n == 1) {
                token.Column = 0;
                token.Level = height + level;
            }
            odd.AddToken(token);
        }
        odd.Seal(0);
        positions.push_back(odd);
    }
    for (const Position& position : positions) {
        for (int side : {0, 1}) {
            std::array<std::uint8_t, 90> cells{};
            position.Observe(side, cells);
            ASSERT_EQ(cells, ObservedStacks(position, side)) << "side " << side;
        }
    }
}

TEST(PositionTest, RecordedHashesOfAnotherFormCountForNothing) {
    auto match = MatchFactory::NewMatch({});
    const std::string opening = match.GetPositionsHash();
    // Four records go in, but just the two exact copies of the opening hash may count. Neither the
    // unreadable text nor the hash with a digit appended may throw or add to the count.
    for (const std::string& hash : {opening, opening, std::string("not a hash"), opening + "1"}) {
        match.records.push_back(MatchRecordEntity{1, nullptr, nullptr, 0.0F, hash});
    }
    const Position position = Position::FromMatch(match);
    EXPECT_EQ(position.TimesSeen(position.Hash()), 2);
}

// The largest room the backend lays out: twelve dice and thirty obstacles on 6x7.
TEST(PositionTest, HoldsARoomFullOfObstacles) {
    auto match = MatchFactory::NewMatch({.boardType = "6x7"});
    int placed = 0;
    for (int x = 0; x < 6 && placed < 30; ++x) {
        // Rows 1 to 5 of six columns make exactly 30 obstacles, leaving rows 0 and 6 to the dice,
        // so each forward step climbs onto an obstacle.
        for (int z = 1; z < 6 && placed < 30; ++z, ++placed) {
            match.obstacles.push_back(Testing::MatchBuilder::Make(
                "obstacle-" + std::to_string(placed), "obstacle", x, 0, z, 1, 0));
        }
    }
    const Position position = Position::FromMatch(match);
    std::vector<MoveEntity> listed;
    for (const Move& move : position.LegalMoves()) {
        listed.push_back(ToEntity(match, position, move));
    }
    EXPECT_EQ(listed, RecordMoves(match));
    EXPECT_FALSE(listed.empty());
}

// Too many tokens and a token off the board raise different error types, and a board of 81 squares
// is refused by the constructor before any token is added.
TEST(PositionTest, RefusesWhatItCannotHold) {
    Testing::MatchBuilder crowded;
    for (int n = 0; n < 17; ++n) {
        crowded.Token("white-" + std::to_string(n), "white", n % 5, n / 5, 0);
    }
    EXPECT_THROW(Position::FromMatch(crowded.Build()), Common::InvalidOperationError);
    EXPECT_THROW(Position::FromMatch(Testing::MatchBuilder().Token("w", "white", 5, 0, 0).Build()),
                 Common::IndexOutOfRangeError);
    EXPECT_THROW(Position(9, 9), Common::InvalidOperationError);
}

}  // namespace
}  // namespace Zelbar::Match
