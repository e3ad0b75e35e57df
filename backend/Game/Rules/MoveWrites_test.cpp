/*
 * Tests move writes through game clients, from honest games to manipulated ones. A test usually
 * stores a prepared match, lets HonestMove build the update an honest client would send, and
 * either sends it as it is or alters it first. Accepted moves are checked in the document read
 * back with Current; refused ones must return the right code and leave the match untouched. Since
 * an update carries the whole history of records, each further move has to be built from the
 * document as last stored.
 */
#include <functional>
#include <map>

#include "Game/Rules/tests/RulesTest.h"

namespace Zelbar::Backend::Game::Rules::Tests {
namespace {

using Match::Json::MatchJsonCodec;

class MoveWritesTest : public RulesTest {
protected:
    // White's first honest move on a fresh match: token 0 one row forward, 58.5 s left.
    Store::Json OpeningMove(const Store::Json& document) const {
        return HonestMove::Update(document, TokenOf(white, 0), 0, 1, 58.5);
    }

    // A write that must be refused with `code` and leave the match as it was.
    void ExpectRefused(GameClient& client, const Store::Json& before, const Store::Json& update,
                       const std::string& code) const {
        // The document passed in must be the one stored right now: it supplies the id and is
        // compared with the match after the refusal.
        const std::string id = before["id"];
        EXPECT_EQ(client.Update("matches", id, update), code) << client.LastError();
        EXPECT_EQ(Current(id), before);
    }

    // Moves `token` of the first player (already placed) to a square and sets its level.
    static void Place(Match::MatchEntity& match, const std::string& token, int x, int y, int z) {
        auto& entry = *match.tokens.At(token);
        // The level y is 0 on the board and 1 on top of one other token, as after the climb in the
        // first test; x is the column and z the row.
        entry.positionX = x;
        entry.positionY = y;
        entry.positionZ = z;
    }
};

TEST_F(MoveWritesTest, AnHonestGameIsAcceptedMoveByMove) {
    auto document = Put(NewMatch());
    const std::string id = document["id"];
    // White starts in row 0 and goes up, black starts in row 5 and goes down. Black's token 0 thus
    // steps from column 4, row 5 to row 4, and then diagonally to column 3, row 3.
    const PlannedMove moves[] = {
        {white.get(), TokenOf(white, 0), 0, 1, 58.5},
        {black.get(), TokenOf(black, 0), 4, 4, 57.25},
        {white.get(), TokenOf(white, 1), 0, 1, 51.1},  // climbs onto its own token
        {black.get(), TokenOf(black, 0), 3, 3, 40.0},
    };
    // The count starts at 1 and a record carries the count after its move, so the first record
    // already says 2.
    int turn = 1;
    for (const auto& move : moves) {
        const auto update = HonestMove::Update(document, move.token, move.x, move.z, move.timeLeft);
        ASSERT_EQ(move.mover->Update("matches", id, update), "ok") << move.mover->LastError();
        // The next update needs the record just written; built from an older document it would
        // drop that record and be refused.
        document = Current(id);
        ++turn;
        EXPECT_EQ(document["turnCount"], turn);
        EXPECT_EQ(document["records"].back()["turn"], turn);
        EXPECT_NE(document["turnPlayerId"], move.mover->Id());
        EXPECT_EQ(document["winner"], nullptr);
    }
    // White's token 1 moved to column 0, row 1, where token 0 has stood since the first move, so
    // it is one level up.
    EXPECT_EQ(document["tokens"][TokenOf(white, 1)]["positionY"], 1);
}

TEST_F(MoveWritesTest, AMoveWithLessThanTheTopUpLeftMayWriteTheTopUp) {
    auto match = NewMatch();
    // Below the top-up of 5 seconds, so the limit is the top-up and not the 3.2 left: 5.5 is too
    // much, while 5.0 passes although it is more than the mover had.
    match.players.At(white->Id()).timeLeft = 3.2F;
    const auto document = Put(match);
    const auto tooMuch = HonestMove::Update(document, TokenOf(white, 0), 0, 1, 5.5);
    ExpectRefused(*white, document, tooMuch, "time-not-allowed");
    const auto topUp = HonestMove::Update(document, TokenOf(white, 0), 0, 1, 5.0);
    EXPECT_EQ(white->Update("matches", document["id"], topUp), "ok") << white->LastError();
}

TEST_F(MoveWritesTest, AGoalEntryWinsWithoutPerfectGame) {
    auto match = NewMatch();
    Place(match, TokenOf(white, 0), 0, 1, 5);  // on black's token 4, in white's goal row
    const auto document = Put(match);
    const auto update = HonestMove::IntoGoal(document, TokenOf(white, 0), 30.0);
    ASSERT_EQ(white->Update("matches", document["id"], update), "ok") << white->LastError();
    const auto after = Current(document["id"]);
    EXPECT_EQ(after["winner"], white->Id());
    EXPECT_EQ(after["isPerfectGame"], false);
    EXPECT_EQ(after["turnCount"], 2);
    // A winning move still raises the count, but it does not pass the turn to the opponent.
    EXPECT_EQ(after["turnPlayerId"], white->Id());
    // Closed by the move itself: a winner whose app dies before its end report holds nobody
    // up, and the report, when it comes, is still taken.
    const auto closed = white->AwaitDocument("matches", document["id"], [](const auto& stored) {
        // Until the match is closed isEnded may be missing, hence the default. The short circuit
        // keeps endedAt from being read before that.
        return stored.value("isEnded", false) && stored["endedAt"].is_object();
    });
    ASSERT_TRUE(closed.has_value()) << "the deciding move did not close the match";
    const std::string id = document["id"];
    EXPECT_EQ(white->Set("endedMatches", id, {{"id", id}, {"winner", white->Id()}}), "ok")
        << white->LastError();
}

TEST_F(MoveWritesTest, CoveringEveryOpponentTokenWinsAPerfectGame) {
    auto match = NewMatch();
    // Black's five tokens fill row 3 from column 4 down to column 0, each at level 0.
    for (int n = 0; n < 5; ++n) {
        Place(match, TokenOf(black, n), 4 - n, 0, 3);
    }
    for (int n = 0; n < 4; ++n) {
        Place(match, TokenOf(white, n), 4 - n, 1, 3);  // on black's token n
    }
    // After the loop only black's token 4, at column 4 - 4 = 0, is uncovered. White's last token
    // stands one row behind it, so the move to column 0, row 3 covers the fifth and last.
    Place(match, TokenOf(white, 4), 0, 0, 2);
    const auto document = Put(match);
    // Claiming less than the move achieves is refused as well: the written result must be exactly
    // what the rules make of the move.
    auto cheat = HonestMove::Update(document, TokenOf(white, 4), 0, 3, 30.0);
    cheat["isPerfectGame"] = false;
    ExpectRefused(*white, document, cheat, "illegal-move");
    const auto update = HonestMove::Update(document, TokenOf(white, 4), 0, 3, 30.0);
    // Guards the setup: if the position were no perfect game, the acceptance below would prove
    // nothing about one.
    ASSERT_EQ(update["isPerfectGame"], true) << "the position is not a perfect game";
    ASSERT_EQ(white->Update("matches", document["id"], update), "ok") << white->LastError();
    EXPECT_EQ(Current(document["id"])["winner"], white->Id());
}

TEST_F(MoveWritesTest, AFourthOccurrenceOfAPositionIsADraw) {
    auto match = NewMatch();
    const std::string w = TokenOf(white, 0);
    const std::string b = TokenOf(black, 0);
    // Each round takes both tokens one step out and back again. The position after white's step
    // out thus occurs once per round, three times in all, and the same step after the loop makes
    // it the fourth.
    for (int round = 0; round < 3; ++round) {
        for (const auto& [token, x, z] :
             {std::tuple{w, 0, 1}, std::tuple{b, 4, 4}, std::tuple{w, 0, 0}, std::tuple{b, 4, 5}}) {
            const auto move = Match::MatchRules::FindLegalMove(match, token, false, x, z);
            ASSERT_TRUE(move.has_value());
            // Played directly on the entity, without client writes, so the match is stored with
            // these twelve moves already in its history.
            Match::MatchRules::ApplyMove(match, *move);
        }
    }
    const auto document = Put(match);
    auto cheat = HonestMove::Update(document, w, 0, 1, 50.0);
    ASSERT_EQ(cheat["isRepetition"], true) << "the position is not a repetition";
    // Passes the draw off as an ordinary move: no repetition flag, and the turn handed to black as
    // if play went on.
    cheat.erase("isRepetition");
    cheat["turnPlayerId"] = black->Id();
    ExpectRefused(*white, document, cheat, "illegal-move");
    const auto update = HonestMove::Update(document, w, 0, 1, 50.0);
    ASSERT_EQ(white->Update("matches", document["id"], update), "ok") << white->LastError();
    const auto after = Current(document["id"]);
    EXPECT_EQ(after["isRepetition"], true);
    EXPECT_EQ(after["winner"], nullptr);
    // The count starts at 1; twelve moves in the rounds take it to 13 and the repeating one to 14.
    EXPECT_EQ(after["turnCount"], 14);
    // Built from the document before the draw, which makes no difference: a closed match is turned
    // away before the move is looked at.
    const auto further = HonestMove::Update(document, TokenOf(white, 1), 1, 1, 40.0);
    EXPECT_EQ(white->Update("matches", document["id"], further), "match-closed")
        << "the repetition closed the match at once";
}

// Each cheat is a variation of white's honest opening move; none may change the match.
TEST_F(MoveWritesTest, CheatingMovesAreRefusedAndChangeNothing) {
    const std::string w0 = TokenOf(white, 0);
    const std::string b0 = TokenOf(black, 0);
    // Each case alters the honest update in place and names the code it must earn. In the update a
    // player's time sits under one dotted key, while tokens and records are whole values, so a
    // case can reach into them.
    const struct Case {
        const char* name;
        std::function<void(Store::Json& update)> cheat;
        const char* code;
    } cases[] = {
        {"a token two rows forward",
         [&](Store::Json& u) {
             // The token, previousMovedToken and the record are changed alike, so the write agrees
             // with itself and can only fail because no legal move goes two rows.
             u["tokens"][w0]["positionZ"] = 2;
             u["previousMovedToken"]["positionZ"] = 2;
             u["records"][0]["tokenTo"]["positionZ"] = 2;
         },
         "illegal-move"},
        {"the opponent's time",
         [&](Store::Json& u) { u["players." + black->Id() + ".timeLeft"] = 99; },
         "permission-denied"},
        {"more own time than before",
         [&](Store::Json& u) { u["players." + white->Id() + ".timeLeft"] = 61; },
         "time-not-allowed"},
        {"negative own time",
         [&](Store::Json& u) { u["players." + white->Id() + ".timeLeft"] = -1; },
         "time-not-allowed"},
        {"a record with another time", [&](Store::Json& u) { u["records"][0]["timeLeft"] = 10.0; },
         "illegal-move"},
        {"a record with a wrong turn", [&](Store::Json& u) { u["records"][0]["turn"] = 1; },
         "illegal-move"},
        {"a record with a wrong hash",
         [&](Store::Json& u) { u["records"][0]["positionsHash"] = "0"; }, "illegal-move"},
        {"no record", [&](Store::Json& u) { u["records"] = Store::Json::array(); }, "illegal-move"},
        {"turnCount not advanced", [&](Store::Json& u) { u["turnCount"] = 1; }, "illegal-move"},
        {"the turn kept", [&](Store::Json& u) { u.erase("turnPlayerId"); }, "illegal-move"},
        {"a win with the move", [&](Store::Json& u) { u["winner"] = white->Id(); }, "illegal-move"},
        {"a perfect game flag", [&](Store::Json& u) { u["isPerfectGame"] = true; }, "illegal-move"},
        {"another previousMovedToken",
         [&](Store::Json& u) { u["previousMovedToken"] = u["tokens"][b0]; }, "illegal-move"},
        {"a second token moved",
         [&](Store::Json& u) { u["tokens"][TokenOf(white, 1)]["positionZ"] = 1; }, "illegal-move"},
        {"the opponent's token moved instead",
         [&](Store::Json& u) {
             // Puts white's token back in row 0, so that a single token has moved. Black's step
             // from row 5 to row 4 would be legal for black, but it is white's turn.
             u["tokens"][w0]["positionZ"] = 0;
             u["tokens"][b0]["positionZ"] = 4;
         },
         "illegal-move"},
        {"reordered tokens",
         [&](Store::Json& u) {
             // Black's token goes in first and keeps that place; when the loop reaches it again,
             // only its value is set. The tokens are the same as before, in another order.
             Store::Json reordered = Store::Json::object();
             reordered[b0] = u["tokens"][b0];
             for (const auto& [key, token] : u["tokens"].items()) {
                 reordered[key] = token;
             }
             u["tokens"] = reordered;
         },
         "illegal-move"},
        {"a token with an extra member", [&](Store::Json& u) { u["tokens"][w0]["boost"] = 1; },
         "illegal-move"},
        // Near-whole numbers round to the same float but decode as no integer: stored, they
        // would leave the match unreadable for the next move.
        {"a turnCount just above the whole number",
         [&](Store::Json& u) { u["turnCount"] = 2.00000001; }, "illegal-move"},
        {"another token's column just above the whole number",
         [&](Store::Json& u) { u["tokens"][TokenOf(white, 1)]["positionX"] = 1.00000001; },
         "illegal-move"},
        {"an unknown member", [&](Store::Json& u) { u["bonus"] = 1; }, "unknown-field"},
        {"the own rating",
         [&](Store::Json& u) { u["players." + white->Id() + ".ratingNew"] = 3000; },
         "permission-denied"},
    };
    // One stored match serves all cases, which works because each must leave it unchanged; a cheat
    // that got through would also upset the cases after it.
    const auto document = Put(NewMatch());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto update = OpeningMove(document);
        c.cheat(update);
        ExpectRefused(*white, document, update, c.code);
    }
    // Shows that the cases above failed for what they altered and not because the opening move
    // itself is refused.
    EXPECT_EQ(white->Update("matches", document["id"], OpeningMove(document)), "ok")
        << "the honest version is accepted: " << white->LastError();
}

TEST_F(MoveWritesTest, AnHonestUpdateWithOtherNumberTextsAndMemberOrderIsAccepted) {
    const auto document = Put(NewMatch());
    auto update = OpeningMove(document);
    // The number 2.0 has the same value as 2 and passes, unlike the 2.00000001 among the cheats.
    update["turnCount"] = 2.0;
    // Rebuilds each token with its members in reverse and its whole numbers as doubles. Inside a
    // token the order of members does not count; the tokens themselves keep their places, because
    // their order does.
    for (auto& [key, token] : update["tokens"].items()) {
        Store::Json reversed = Store::Json::object();
        const auto& members = token.items();
        std::vector<std::pair<std::string, Store::Json>> entries;
        for (const auto& [name, value] : members) {
            entries.emplace_back(name, value);
        }
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            reversed[it->first] =
                it->second.is_number_integer() ? Store::Json(it->second.get<double>()) : it->second;
        }
        // The name `token` refers into the update itself, so it is replaced only after its members
        // have been copied to `entries` and read back.
        token = reversed;
    }
    EXPECT_EQ(white->Update("matches", document["id"], update), "ok") << white->LastError();
}

// A client whose JSON writer widens its float clocks to doubles sends every earlier record
// again, widened, with each move: the size bound must not stop the match as it grows.
TEST_F(MoveWritesTest, ALongMatchWithClocksWrittenWidenedGoesOn) {
    using Backend::Tests::OnlineMoveWriter;
    auto match = NewMatch();
    for (auto& [id, player] : match.players) {
        // Long clocks, so that neither side runs low: with 60 moves each at 0.1 s a move, both go
        // from 179.7 down to about 173.7.
        player.timeLeft = 180.0F;
    }
    auto document = Put(match);
    const std::string id = document["id"];
    // Values such as 179.7 have no exact float, so widened to double they are written with many
    // more digits. That is what makes the stored text longer than the core's own.
    std::map<std::string, float> clocks{{white->Id(), 179.7F}, {black->Id(), 179.7F}};
    for (int move = 1; move <= 120; ++move) {
        SCOPED_TRACE("move " + std::to_string(move));
        const std::string moverId = document["turnPlayerId"];
        auto& mover = moverId == white->Id() ? *white : *black;
        // Picks a move that does not end the match, as an accepted win or draw would close it and
        // stop the loop early.
        const auto next = OnlineMoveWriter::LastingMove(document, move);
        ASSERT_TRUE(next.has_value()) << "every move would end the match";
        // Lowered before the update is built, so each side always writes less time than its entry
        // holds.
        clocks[moverId] -= 0.1F;
        const auto update = OnlineMoveWriter::Widened(
            OnlineMoveWriter::UpdateFor(document, *next, clocks[moverId]));
        ASSERT_EQ(mover.Update("matches", id, update), "ok") << mover.LastError();
        document = Current(id);
    }
    // One record per move, and a count that started at 1.
    EXPECT_EQ(document["records"].size(), 120U);
    EXPECT_EQ(document["turnCount"], 121);
}

TEST_F(MoveWritesTest, WhoAndWhenMayMove) {
    const auto document = Put(NewMatch());
    const std::string id = document["id"];
    // Made from a copy in which it is black's turn, so the move is sound in itself and only the
    // turn in the stored match speaks against it.
    auto blackToMove = document;
    blackToMove["turnPlayerId"] = black->Id();
    const auto blackMove = HonestMove::Update(blackToMove, TokenOf(black, 0), 4, 4, 50.0);
    ExpectRefused(*black, document, blackMove, "not-your-turn");
    ExpectRefused(*watcher, document, OpeningMove(document), "permission-denied");

    auto unready = NewMatch();
    // One player who is not ready is enough to hold up the other's move.
    unready.players.At(black->Id()).canStart = false;
    const auto notStarted = Put(unready);
    ExpectRefused(*white, notStarted, OpeningMove(notStarted), "match-not-started");

    // A move may write the winner field, so this claim is judged as a move, and it fails because
    // no token has moved.
    ExpectRefused(*white, document, {{"winner", white->Id()}}, "illegal-move");
}

TEST_F(MoveWritesTest, EarlierRecordsCannotBeRewritten) {
    auto document = Put(NewMatch());
    const std::string id = document["id"];
    ASSERT_EQ(white->Update("matches", id, OpeningMove(document)), "ok");
    document = Current(id);
    auto update = HonestMove::Update(document, TokenOf(black, 0), 4, 4, 50.0);
    // Alters white's record of 58.5 s inside an otherwise honest move by black. The records are
    // compared as a whole, so a change to an old entry is found just like one to the new.
    update["records"][0]["timeLeft"] = 60.0;
    ExpectRefused(*black, document, update, "illegal-move");
}

}  // namespace
}  // namespace Zelbar::Backend::Game::Rules::Tests
