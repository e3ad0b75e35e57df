/*
 * Checks that the partial update of an online move matches what the rules produce. Random games
 * compare the updated document with that of the match after each move, and fixed cases pin the
 * written paths, the dotted form and the refusals.
 */
#include "Match/Online/MoveUpdate.h"

#include <gtest/gtest.h>

#include <random>

#include "Common/Errors.h"
#include "Match/Json/MatchJsonCodec.h"
#include "Match/MatchFactory.h"
#include "Match/MatchRules.h"

namespace Zelbar::Match::Online {
namespace {

using Zelbar::Common::Json;
using Zelbar::Match::Json::MatchJsonCodec;

std::vector<FieldPath> PathsOf(const MoveUpdate& update) {
    std::vector<FieldPath> paths;
    for (const auto& change : update.Changes()) {
        paths.push_back(change.path);
    }
    return paths;
}

// Random games: at every move, the update turns the document before into the
// document of the match after, save for turnCount, which online counts every move.
TEST(MoveUpdateTest, TurnsTheDocumentBeforeIntoTheMatchAfter) {
    // The seed is fixed, but how uniform_int_distribution maps its numbers differs between
    // standard libraries, so the games may too. The final check on decided ensures that some game
    // really reached an outcome.
    std::mt19937 random(7);
    int decided = 0;
    for (int game = 0; game < 8; ++game) {
        auto match = MatchFactory::NewMatch({});
        for (int ply = 0; ply < 120 && !match.IsOver(); ++ply) {
            const auto moves = MatchRules::LegalMoves(match);
            if (moves.empty()) {
                break;
            }
            const auto& move =
                moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(random)];
            const std::string mover = match.turnPlayerId;
            const float timeLeft = 59.3f - static_cast<float>(ply) * 0.1f;
            auto document = MatchJsonCodec::ToDocument(match);
            const auto update = MoveUpdate::For(match, move, timeLeft);
            ASSERT_EQ(MatchJsonCodec::ToDocument(match), document) << "the match before changed";
            update.ApplyTo(document);
            auto expected = MatchJsonCodec::ToDocument(update.After());
            // Differs from the clone's own count only on a move that ends the match, where the
            // rules leave turnCount alone and the update still adds one.
            expected["turnCount"] = match.turnCount + 1;
            ASSERT_EQ(document, expected) << "game " << game << ", ply " << ply;
            // JSON holds the clock as a double; narrowed back to float it must give exactly the
            // value passed in.
            ASSERT_EQ(static_cast<float>(document["players"][mover]["timeLeft"].get<double>()),
                      timeLeft);

            const auto paths = PathsOf(update);
            const bool ends = update.Outcome() != MoveOutcome::TurnPassed;
            // The outcome is appended last, so turnPlayerId closes the list exactly when the turn
            // passes.
            ASSERT_EQ(paths.back() == FieldPath{"turnPlayerId"}, !ends);
            match = update.After();
        }
        decided += match.IsOver() ? 1 : 0;
    }
    EXPECT_GT(decided, 0) << "no game reached an outcome to check";
}

TEST(MoveUpdateTest, NamesTheExactFieldsOfAMoveThatPassesTheTurn) {
    const auto match = MatchFactory::NewMatch({});
    const auto move = MatchRules::FindLegalMove(match, "white-0", false, 0, 1);
    ASSERT_TRUE(move.has_value());
    const auto update = MoveUpdate::For(match, *move, 55.5f);
    const std::vector<FieldPath> expected = {{"previousMovedToken"},
                                             {"players", "white", "timeLeft"},
                                             {"records"},
                                             {"tokens"},
                                             {"turnCount"},
                                             {"turnPlayerId"}};
    EXPECT_EQ(PathsOf(update), expected);
    const auto wire = update.ToUpdateMap();
    // 55.5 has an exact binary form, so it can be compared directly.
    EXPECT_EQ(wire["players.white.timeLeft"], 55.5);
    EXPECT_EQ(wire["turnPlayerId"], "black");
    EXPECT_EQ(wire["turnCount"], match.turnCount + 1);
    EXPECT_EQ(wire["tokens"]["white-0"]["positionZ"], 1);
    EXPECT_EQ(wire.size(), expected.size());
}

TEST(MoveUpdateTest, RefusesWhatCannotBeWrittenAsAPartialUpdate) {
    const auto match = MatchFactory::NewMatch({.firstPlayerId = "a.b", .secondPlayerId = "c"});
    const auto move = MatchRules::LegalMoves(match).front();
    const auto update = MoveUpdate::For(match, move, 50.0f);
    // Building the update succeeds because the names on a path are kept apart; joining them with
    // dots is what fails.
    EXPECT_THROW(update.ToUpdateMap(), Zelbar::Common::InvalidOperationError)
        << "a player id with a dot would address a nested field";

    auto over = MatchFactory::NewMatch({});
    // Taken before the winner is set, as a finished match has no legal moves and front() needs at
    // least one.
    const auto opening = MatchRules::LegalMoves(over).front();
    over.winner = "white";
    EXPECT_THROW(MoveUpdate::For(over, opening, 50.0f), Zelbar::Common::IllegalMoveError);
}

}  // namespace
}  // namespace Zelbar::Match::Online
