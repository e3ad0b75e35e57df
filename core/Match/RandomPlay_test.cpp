// Plays many random games to their end and checks the invariants of every position on the way.
#include <gtest/gtest.h>

#include <random>

#include "Match/Json/MatchJsonCodec.h"
#include "Match/MatchFactory.h"
#include "Match/MatchRules.h"

namespace Zelbar::Match {
namespace {

// Every element stands on exactly what is below it on its square.
void ExpectStacksAreConsistent(const MatchEntity& match) {
    for (const auto& column : match.TokensMap()) {
        for (const auto& square : column) {
            int level = 0;
            for (const auto& element : square) {
                // positionY must equal the summed heights below: above a die two high standing on
                // the ground, the next element has to be at level 2.
                ASSERT_EQ(element->positionY, level) << element->id;
                level += element->height;
            }
        }
    }
}

// Judges each listed move against the record's tokens and map. It cannot notice a move missing
// from the list; ExpectIsLegalAgreesWithTheList looks at moves outside the list through IsLegal.
void ExpectMovesAreThoseOfTheTurnPlayer(const MatchEntity& match,
                                        const std::vector<MoveEntity>& moves) {
    const auto map = match.TokensMap();
    for (const auto& move : moves) {
        const auto& token = *match.tokens.At(move.tokenId);
        ASSERT_EQ(token.playerId, match.turnPlayerId);
        ASSERT_TRUE(match.CanMoveToken(token));
        if (move.isGoal) {
            ASSERT_EQ(token.positionZ, match.GoalRowOf(token.playerId));
            continue;
        }
        ASSERT_LE(std::abs(move.positionX - token.positionX), 1);
        ASSERT_LE(std::abs(move.positionZ - token.positionZ), 1);
        const auto& square = map[move.positionX][move.positionZ];
        // The top of the stack must lie below the jump power: with jump power 3 a token may land
        // on a top at level 2 but not at 3.
        ASSERT_TRUE(square.empty() || square.back()->TopLevel() < token.jumpPower);
        ASSERT_EQ(move.positionY, square.empty() ? 0 : square.back()->TopLevel());
    }
}

// Every listed move is legal, and so is nothing else near the tokens of either side.
void ExpectIsLegalAgreesWithTheList(const MatchEntity& match,
                                    const std::vector<MoveEntity>& moves) {
    for (const auto& [id, token] : match.tokens) {
        for (int dx = -2; dx <= 2; ++dx) {
            for (int dz = -2; dz <= 2; ++dz) {
                for (int level = 0; level <= 4; ++level) {
                    for (bool goal : {false, true}) {
                        // Each token gets 25 offsets, 5 levels and both goal values. Near an edge
                        // the target lies off the board, which IsLegal has to answer with false
                        // instead of failing. Goal candidates stay on the token's own square,
                        // whatever the offset.
                        const MoveEntity move{id, goal, token->positionX + (goal ? 0 : dx), level,
                                              token->positionZ + (goal ? 0 : dz)};
                        const bool listed =
                            std::find(moves.begin(), moves.end(), move) != moves.end();
                        ASSERT_EQ(MatchRules::IsLegal(match, move), listed)
                            << id << " to " << move.positionX << "," << move.positionY << ","
                            << move.positionZ << (goal ? " goal" : "");
                    }
                }
            }
        }
    }
}

// Each game played through adds to ended or to capped. A game without moves counts as stuck and
// then as capped too, as its match is not over.
struct GameStats {
    int games = 0;
    int ended = 0;
    int capped = 0;
    int stuck = 0;
};

// Hands its figures back through stats because GoogleTest's ASSERT macros need a function
// returning void.
void PlayRandomGames(MatchEntity (*make)(), int games, unsigned seed, GameStats& stats) {
    std::mt19937 random(seed);
    for (int g = 0; g < games; ++g) {
        MatchEntity match = make();
        ++stats.games;
        for (int ply = 0; ply < 300 && !match.IsOver(); ++ply) {
            ASSERT_NO_FATAL_FAILURE(ExpectStacksAreConsistent(match));
            const auto moves = MatchRules::LegalMoves(match);
            ASSERT_NO_FATAL_FAILURE(ExpectMovesAreThoseOfTheTurnPlayer(match, moves));
            if (moves.empty()) {
                ++stats.stuck;  // no passing: only the clock could end this match
                break;
            }
            if (ply % 7 == 0) {
                ASSERT_NO_FATAL_FAILURE(ExpectIsLegalAgreesWithTheList(match, moves));
            }
            // Turn and record count are copied here because ApplyMove changes them in the match.
            // The move is a reference into moves, a list separate from the match, so it stays
            // valid for the checks after the call.
            const auto mover = match.turnPlayerId;
            const auto records = match.records.size();
            const auto& move =
                moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(random)];
            const auto outcome = MatchRules::ApplyMove(match, move);
            ASSERT_EQ(match.records.size(), records + 1);
            ASSERT_EQ(match.records.back().positionsHash, match.GetPositionsHash());
            ASSERT_EQ(outcome == MoveOutcome::TurnPassed, !match.IsOver());
            // The turn passes exactly when the game goes on, so after the last move it still names
            // the player who made it.
            ASSERT_EQ(match.turnPlayerId == mover, match.IsOver());
            // A goal move reports Goal unless the match ended by repetition.
            ASSERT_EQ(outcome == MoveOutcome::Goal, move.isGoal && !match.isRepetition);
            if (ply % 37 == 0) {
                const auto document = Json::MatchJsonCodec::ToDocument(match);
                // Comparing documents instead of matches shows that nothing the document holds is
                // lost on the way back.
                ASSERT_EQ(
                    Json::MatchJsonCodec::ToDocument(Json::MatchJsonCodec::FromDocument(document)),
                    document);
            }
        }
        stats.ended += match.IsOver() ? 1 : 0;
        stats.capped += match.IsOver() ? 0 : 1;
    }
}

MatchEntity Small() {
    return MatchFactory::NewMatch({});
}
MatchEntity Large() {
    return MatchFactory::NewMatch({.boardType = "6x7"});
}

// Every dice kind and obstacles, the way backend layouts mix them.
MatchEntity Variety() {
    auto match = MatchFactory::NewMatch({.boardType = "6x7"});
    for (const auto& [id, token] : match.tokens) {
        const int n = id.back() - '0';
        token->height = n == 1 ? 2 : 1;
        token->jumpPower = n == 2 ? 4 : n == 3 ? 2 : 3;
    }
    for (int x : {1, 4}) {
        // positionY is left at its default, and ExpectStacksAreConsistent holds the obstacle to
        // level 0 as the lowest element of its square.
        auto obstacle = std::make_shared<TokenEntity>();
        obstacle->id = "obstacle-" + std::to_string(x);
        obstacle->playerId = "obstacle";
        obstacle->positionX = x;
        obstacle->positionZ = 3;
        obstacle->height = 1;
        match.obstacles.push_back(obstacle);
    }
    return match;
}

struct Layout {
    const char* name;
    MatchEntity (*make)();
};

class RandomPlayTest : public testing::TestWithParam<Layout> {};

TEST_P(RandomPlayTest, InvariantsHoldToTheEndOfManyGames) {
    GameStats stats;
    ASSERT_NO_FATAL_FAILURE(PlayRandomGames(GetParam().make, 40, 11, stats));
    // With 40 games at least 21 must end, so the invariants are tested up to real endings and not
    // mostly up to the ply limit.
    EXPECT_GT(stats.ended, stats.games / 2);
}

INSTANTIATE_TEST_SUITE_P(Layouts, RandomPlayTest,
                         testing::Values(Layout{"Small", &Small}, Layout{"Large", &Large},
                                         Layout{"Variety", &Variety}),
                         [](const auto& param) { return param.param.name; });

}  // namespace
}  // namespace Zelbar::Match
