/*
 * Runs complete online matches against one server shared by the suite, with the clients writing to
 * the match document directly and calling server functions for tickets, rooms and early endings. A
 * typical test gets a Pair from MatchedPair or a room, calls JoinAndReady, lets PlayOut alternate
 * the movers until an update ends the match, reports the end in endedMatches and waits with
 * AwaitClosed for the server's part. Ratings and records are read only after that, because the
 * server fills them in when it closes the match. Other tests stop earlier to try writes that must
 * be refused.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "GameTest.h"
#include "OnlineMoveWriter.h"

namespace Zelbar::Backend::Tests {
namespace {

using Strategy = Match::MoveEntity (*)(const Store::Json&);

// Two scripted clients through every online mode of the real server, as the game's clients do
// it: tickets or rooms, joining, readiness, moves as partial updates, the end report.
class OnlineModesTest : public GameTest {
protected:
    // GoogleTest calls this once before the first test of the suite, so tickets and matches left
    // by one test are still on the server for the next. The short intervals keep pairing quick and
    // let a silent player be dropped after 3 seconds.
    static void SetUpTestSuite() {
        StartGame({{"matchmaking", {{"pairingIntervalMs", 100}}},
                   {"liveness",
                    {{"checkIntervalMs", 100},
                     {"unstableAfterSeconds", 1.5},
                     {"disconnectAfterSeconds", 3}}}});
    }

    // Owns both clients; the references handed out by ById and Other are valid only as long as the
    // Pair lives.
    struct Pair {
        std::unique_ptr<GameClient> a;
        std::unique_ptr<GameClient> b;
        std::string matchId;

        // Any id that is not a's gives b, without a check that it is b's.
        GameClient& ById(const std::string& id) { return a->Id() == id ? *a : *b; }
        // Compares addresses, not ids, so the argument must be one of this pair's own client
        // objects.
        GameClient& Other(const GameClient& one) { return &one == a.get() ? *b : *a; }
    };

    // Season 4 is also the season in the path Record reads; change both together or the records
    // will not be found.
    static Store::Json TicketParams(const std::string& type) {
        return {{"type", type},
                {"version", "1.0.0"},
                {"season", 4},
                {"tokenMoveType", "Normal"},
                {"isShinyName", true}};
    }

    // The ticket is stored under the player's id and its matchId is empty until pairing, so the
    // wait is for a non-empty one. An empty string is returned when no such ticket arrives in
    // time.
    static std::string AwaitPairedMatch(GameClient& player, const std::string& poolId) {
        const auto ticket =
            player.AwaitDocument("matchTicketPools/" + poolId + "/matchTickets", player.Id(),
                                 [](const Store::Json& t) { return t.value("matchId", "") != ""; });
        return ticket ? ticket->value("matchId", "") : std::string();
    }

    static Store::Json Match(GameClient& player, const std::string& matchId) {
        return player.Get("matches", matchId);
    }

    // Works in two passes so that both players have joined before either says it can start. The
    // dotted keys change one field of one player and leave the rest of the document alone. A
    // failed ASSERT leaves only this helper; the calling test carries on.
    static void JoinAndReady(Pair& pair) {
        for (auto* player : {pair.a.get(), pair.b.get()}) {
            ASSERT_EQ(player->Update("matches", pair.matchId,
                                     {{"players." + player->Id() + ".isJoined", true}}),
                      "ok")
                << player->LastError();
        }
        for (auto* player : {pair.a.get(), pair.b.get()}) {
            ASSERT_EQ(player->Update("matches", pair.matchId,
                                     {{"players." + player->Id() + ".canStart", true}}),
                      "ok")
                << player->LastError();
        }
    }

    // Returns a value, so it can use only EXPECT checks: after a failure the test goes on with a
    // Pair whose matchId may be empty.
    static Pair MatchedPair(const std::string& type) {
        Pair pair{Player(), Player(), {}};
        std::string pools[2];
        int i = 0;
        for (auto* player : {pair.a.get(), pair.b.get()}) {
            EXPECT_TRUE(player->Call("v1_playerLookupOrCreate").ok);
            const auto ticket = player->Call("v5_createTicket", TicketParams(type));
            EXPECT_TRUE(ticket.ok) << ticket.message;
            // Each player's own pool id is kept, since the ticket has to be looked up in the pool
            // it was put in.
            pools[i++] = ticket.data.value("MatchTicketPoolId", "");
        }
        pair.matchId = AwaitPairedMatch(*pair.a, pools[0]);
        EXPECT_FALSE(pair.matchId.empty());
        // Both tickets must name the same match; otherwise the two clients were not paired with
        // each other.
        EXPECT_EQ(AwaitPairedMatch(*pair.b, pools[1]), pair.matchId);
        return pair;
    }

    // Plays until a move ends the match; the update of that last move.
    static Store::Json PlayOut(Pair& pair, Strategy strategy, int maxMoves = 400) {
        // The match is read afresh for each move because whose turn it is, the clocks and the move
        // records all come from the stored document.
        for (int moves = 0; moves < maxMoves; ++moves) {
            const auto match = Match(*pair.a, pair.matchId);
            auto& mover = pair.ById(match["turnPlayerId"].get<std::string>());
            // Each move costs its player half a second, so a clock at 120 goes to 119.5. With
            // alternating turns the 400 moves allowed take about 100 seconds from each player,
            // which still fits the room's limit of 120.
            const float timeLeft = match["players"][mover.Id()]["timeLeft"].get<float>() - 0.5f;
            auto update = OnlineMoveWriter::UpdateFor(match, strategy(match), timeLeft);
            EXPECT_EQ(mover.Update("matches", pair.matchId, update), "ok") << mover.LastError();
            // The decision rests on the update just sent, not on the stored match, so a refused
            // last move is recorded as a failure but still ends the loop.
            if (OnlineMoveWriter::EndsMatch(update)) {
                return update;
            }
        }
        ADD_FAILURE() << "no end after " << maxMoves << " moves";
        return {};
    }

    // A client can write isEnded itself, as the invalidation test does, so endedAt is required as
    // well before the match counts as closed.
    static std::optional<Store::Json> AwaitClosed(GameClient& player, const std::string& id) {
        return player.AwaitDocument("matches", id, [](const Store::Json& m) {
            return m.value("isEnded", false) && !m["endedAt"].is_null();
        });
    }

    static Store::Json Record(GameClient& player, const std::string& type) {
        return player.Get("recordSeasons/4/recordTypes/" + type + "/records", player.Id());
    }
};

TEST_F(OnlineModesTest, MatchmakingPairsPlaysToAGoalAndClosesWithNewRatingsAndRecords) {
    auto pair = MatchedPair("standard");
    const auto created = Match(*pair.a, pair.matchId);
    EXPECT_EQ(created["type"], "standard");
    EXPECT_EQ(created["turnCount"], 1);
    EXPECT_EQ(created["players"].size(), 2u);
    JoinAndReady(pair);

    const auto last = PlayOut(pair, &OnlineMoveWriter::RacingMove);
    const std::string winner = last["winner"];
    auto& mover = pair.ById(winner);
    // The winner is also the player who made the last move, and it files the report under the
    // match id.
    ASSERT_EQ(mover.Set("endedMatches", pair.matchId, {{"id", pair.matchId}, {"winner", winner}}),
              "ok")
        << mover.LastError();

    for (auto* player : {pair.a.get(), pair.b.get()}) {
        const auto closed = AwaitClosed(*player, pair.matchId);
        ASSERT_TRUE(closed);
        const auto& own = (*closed)["players"][player->Id()];
        const bool won = player->Id() == winner;
        EXPECT_EQ((*closed)["winner"], winner);
        EXPECT_TRUE(own["ratingNew"].is_number_integer());
        EXPECT_TRUE(own["newGradeId"].is_string());
        // Only the winner's rating must rise strictly; for the loser it is enough that a new
        // rating was written.
        if (won) {
            EXPECT_GT(own["ratingNew"].get<int>(), own["ratingCurrent"].get<int>());
        }
        const auto record = Record(*player, "standard");
        ASSERT_TRUE(record.is_object());
        EXPECT_EQ(record["total"], 1);
        EXPECT_EQ(record["win"], won ? 1 : 0);
        EXPECT_EQ(record["lose"], won ? 0 : 1);
        EXPECT_EQ(record["rating"], own["ratingNew"]);
    }
    // The end report arriving twice closes nothing twice.
    EXPECT_EQ(mover.Set("endedMatches", pair.matchId, {{"id", pair.matchId}, {"winner", winner}}),
              "ok");
    // The pause gives the server time to act on the second report. Without it the total could
    // still read 1 merely because nothing had been processed yet.
    pair.a->Protocol().Idle(300);
    EXPECT_EQ(Record(*pair.a, "standard")["total"], 1);
}

TEST_F(OnlineModesTest, ARoomWithObstaclesAndSpecialDiceIsPlayedAndLeavesRatingsAlone) {
    Pair pair{Player(), Player(), {}};
    // The dice counts differ between the players (lowJump 1 and 0, tall 1 and 2), so the match is
    // played with unequal sets.
    const auto room = pair.a->Call("v5_roomCreate", {{"boardType", "5x6"},
                                                     {"isFirst", true},
                                                     {"timeLimit", 120},
                                                     {"numberOfObstacles", 2},
                                                     {"isSymmetricObstacles", true},
                                                     {"firstHighJumpDice", 1},
                                                     {"secondHighJumpDice", 1},
                                                     {"firstLowJumpDice", 1},
                                                     {"secondLowJumpDice", 0},
                                                     {"firstTallDice", 1},
                                                     {"secondTallDice", 2},
                                                     {"season", 4},
                                                     {"tokenMoveType", "Teleport"},
                                                     {"isShinyName", true}});
    ASSERT_TRUE(room.ok) << room.message;
    const std::string roomId = room.data["RoomId"];
    EXPECT_EQ(roomId.size(), 5u);
    const auto joined = pair.b->Call(
        "v3_roomJoin",
        {{"roomId", roomId}, {"season", 4}, {"tokenMoveType", "Normal"}, {"isShinyName", true}});
    ASSERT_TRUE(joined.ok) << joined.message;
    pair.matchId = joined.data["MatchId"];
    // Creator and joiner must be told the same match id, since both go on to write to that one
    // document.
    EXPECT_EQ(pair.matchId, room.data["MatchId"]);

    const auto match = Match(*pair.a, pair.matchId);
    EXPECT_EQ(match["type"], "room");
    EXPECT_EQ(match["roomId"], roomId);
    EXPECT_EQ(match["obstacles"].size(), 2u);
    // v3_roomJoin has already marked b as joined. JoinAndReady writes the flag again, and that
    // repeated write must be accepted too.
    EXPECT_TRUE(match["players"][pair.b->Id()]["isJoined"].get<bool>());
    EXPECT_TRUE(match["players"][pair.a->Id()]["isFirst"].get<bool>());
    JoinAndReady(pair);

    const auto last = PlayOut(pair, &OnlineMoveWriter::RacingMove);
    const std::string winner = last["winner"];
    ASSERT_EQ(pair.ById(winner).Set("endedMatches", pair.matchId,
                                    {{"id", pair.matchId}, {"winner", winner}}),
              "ok");
    const auto closed = AwaitClosed(*pair.a, pair.matchId);
    ASSERT_TRUE(closed);
    // For a room match the server still fills in ratingNew, but with the old value, so the check
    // is for equality and not for a missing field.
    for (const auto& [id, entry] : (*closed)["players"].items()) {
        EXPECT_EQ(entry["ratingNew"], entry["ratingCurrent"]) << id;
        EXPECT_FALSE(entry["isGradeUp"].get<bool>());
    }
}

TEST_F(OnlineModesTest, ARepetitionIsADrawReportedWithoutWinner) {
    auto pair = MatchedPair("variety");
    JoinAndReady(pair);
    const auto last = PlayOut(pair, &OnlineMoveWriter::ShufflingMove);
    // PlayOut also stops at a winner, so this makes sure the match really ended by repetition
    // before a draw is reported.
    ASSERT_TRUE(last.value("isRepetition", false));
    const auto match = Match(*pair.a, pair.matchId);
    // There is no winner to pick the reporter by, so the player who made the last move is taken
    // from previousMovedToken.
    auto& reporter = pair.ById(match["previousMovedToken"]["playerId"].get<std::string>());
    ASSERT_EQ(
        reporter.Set("endedMatches", pair.matchId, {{"id", pair.matchId}, {"winner", nullptr}}),
        "ok")
        << reporter.LastError();
    const auto closed = AwaitClosed(*pair.a, pair.matchId);
    ASSERT_TRUE(closed);
    EXPECT_TRUE((*closed)["winner"].is_null());
    EXPECT_EQ(Record(*pair.a, "variety")["draw"], 1);
    EXPECT_EQ(Record(*pair.b, "variety")["draw"], 1);
}

TEST_F(OnlineModesTest, TimeUpAndRetirementNameTheOtherPlayerAndCloseTheMatch) {
    // Each function gets a new pair, because the first call closes its match for good. Player a
    // makes the call and names b, the opponent, as winner.
    for (const std::string function : {"v1_matchTimeUp", "v1_matchRetire"}) {
        auto pair = MatchedPair("standard");
        JoinAndReady(pair);
        const auto ended =
            pair.a->Call(function, {{"matchId", pair.matchId}, {"winner", pair.b->Id()}});
        ASSERT_TRUE(ended.ok) << function << ": " << ended.message;
        const auto closed = AwaitClosed(*pair.b, pair.matchId);
        ASSERT_TRUE(closed) << function;
        EXPECT_EQ((*closed)["winner"], pair.b->Id());
        // The two endings leave different marks: time-up sets the loser's clock to 0, retirement
        // sets isRetired.
        if (function == "v1_matchTimeUp") {
            EXPECT_EQ((*closed)["players"][pair.a->Id()]["timeLeft"], 0);
        } else {
            EXPECT_TRUE((*closed)["isRetired"].get<bool>());
        }
        // Once closed, neither may end it again.
        EXPECT_FALSE(
            pair.b->Call(function, {{"matchId", pair.matchId}, {"winner", pair.a->Id()}}).ok);
    }
}

TEST_F(OnlineModesTest, ASilentPlayerLosesByDisconnection) {
    auto pair = MatchedPair("standard");
    JoinAndReady(pair);
    const Store::Json params = {{"matchId", pair.matchId}, {"opponentId", pair.b->Id()}};
    std::optional<Store::Json> closed;
    // Only a reports in; b stays connected but sends nothing. A call about every 200 ms keeps a
    // well inside the 1.5 second limit, and 100 rounds give at least 20 seconds for b's 3 seconds
    // to run out.
    for (int calls = 0; calls < 100 && !closed; ++calls) {
        const auto alive = pair.a->Call("v2_updateConnectionCheck", params);
        ASSERT_TRUE(alive.ok) << alive.message;
        pair.a->Protocol().Idle(200);
        const auto match = Match(*pair.a, pair.matchId);
        if (match.value("isEnded", false)) {
            closed = match;
        }
    }
    ASSERT_TRUE(closed);
    EXPECT_TRUE((*closed)["isDisconnected"].get<bool>());
    EXPECT_EQ((*closed)["winner"], pair.a->Id());
    // A check sent after the end must still succeed and say that the match is over, so a client
    // that missed the ending learns of it here.
    EXPECT_TRUE(
        pair.a->Call("v2_updateConnectionCheck", params).data["IsAlreadyEnded"].get<bool>());
}

TEST_F(OnlineModesTest, AnInvalidatedMatchTakesOnlyALateJoinAndTheSameInvalidation) {
    auto pair = MatchedPair("standard");
    const Store::Json invalidation = {{"isInvalid", true}, {"isEnded", true}};
    ASSERT_EQ(pair.a->Update("matches", pair.matchId, invalidation), "ok") << pair.a->LastError();
    // The join may already be under way when the opponent invalidates the match, so it is
    // accepted, and so is the same invalidation from the other side. Readiness is refused, as it
    // would carry the match on.
    EXPECT_EQ(
        pair.b->Update("matches", pair.matchId, {{"players." + pair.b->Id() + ".isJoined", true}}),
        "ok")
        << pair.b->LastError();
    EXPECT_EQ(pair.b->Update("matches", pair.matchId, invalidation), "ok") << pair.b->LastError();
    EXPECT_NE(
        pair.b->Update("matches", pair.matchId, {{"players." + pair.b->Id() + ".canStart", true}}),
        "ok");
    // A fresh ticket waits for a new match instead of carrying the invalid one's id.
    const auto ticket = pair.a->Call("v5_createTicket", TicketParams("standard"));
    ASSERT_TRUE(ticket.ok) << ticket.message;
    const auto pool =
        "matchTicketPools/" + ticket.data["MatchTicketPoolId"].get<std::string>() + "/matchTickets";
    EXPECT_EQ(pair.a->Get(pool, pair.a->Id())["matchId"], "");
    // The server is shared by the suite and pairs waiting tickets, so one left here could be
    // matched with a player of a later test.
    EXPECT_EQ(pair.a->Delete(pool, pair.a->Id()), "ok");
}

TEST_F(OnlineModesTest, CheatingWritesAreRefusedAndLeaveTheMatchAsItWas) {
    auto pair = MatchedPair("standard");
    JoinAndReady(pair);
    // Kept as a whole to compare with the document after the refused writes.
    const auto before = Match(*pair.a, pair.matchId);
    auto& mover = pair.ById(before["turnPlayerId"].get<std::string>());
    auto& waiting = pair.Other(mover);
    const auto honest = OnlineMoveWriter::UpdateFor(before, OnlineMoveWriter::RacingMove(before),
                                                    before["timeLimit"].get<float>() - 1);
    auto spectator = Player();

    EXPECT_NE(waiting.Update("matches", pair.matchId, honest), "ok");  // out of turn
    EXPECT_NE(spectator->Update("matches", pair.matchId, honest), "ok");
    // Takes the honest update and changes only the clock, to 60 above the time limit.
    auto richer = honest;
    richer["players." + mover.Id() + ".timeLeft"] = before["timeLimit"].get<float>() + 60;
    EXPECT_NE(mover.Update("matches", pair.matchId, richer), "ok");
    // Claims a win for a move that does not reach the goal: the turn change is taken out and a
    // winner put in its place.
    auto won = honest;
    won.erase("turnPlayerId");
    won["winner"] = mover.Id();
    won["isPerfectGame"] = false;
    EXPECT_NE(mover.Update("matches", pair.matchId, won), "ok");
    EXPECT_NE(mover.Update("matches", pair.matchId, {{"players." + waiting.Id() + ".timeLeft", 1}}),
              "ok");
    // Compares the entire document, so even one field let through from a refused write would show.
    EXPECT_EQ(Match(*pair.a, pair.matchId), before);

    // The same honest update now passes from the right player, which proves that the refusals
    // above were due to the sender or the altered field and not to a badly built move.
    EXPECT_EQ(mover.Update("matches", pair.matchId, honest), "ok") << mover.LastError();
}

TEST_F(OnlineModesTest, ASpectatorFindsTheLiveMatchWatchesItAndIsCounted) {
    auto pair = MatchedPair("standard");
    JoinAndReady(pair);
    auto spectator = Player();
    const auto live = spectator->Call("v1_matchesGetMatchesInProgress");
    ASSERT_TRUE(live.ok) << live.message;
    // Searches by id instead of taking the first entry, since matches from other tests may be
    // listed as well.
    const auto listed = std::find_if(live.data.begin(), live.data.end(), [&](const auto& match) {
        return match.value("id", "") == pair.matchId;
    });
    ASSERT_NE(listed, live.data.end());

    const Store::Json spectators = {{spectator->Id(), {{"playerId", spectator->Id()}}}};
    ASSERT_EQ(spectator->Update("matches", pair.matchId, {{"spectators", spectators}}), "ok")
        << spectator->LastError();
    const auto match = Match(*spectator, pair.matchId);
    const auto honest =
        OnlineMoveWriter::UpdateFor(match, OnlineMoveWriter::RacingMove(match), 100);
    // Being entered as a spectator gives no right to move. The exact code is checked here, so a
    // refusal for another reason, such as a badly formed update, would fail the test.
    EXPECT_EQ(spectator->Update("matches", pair.matchId, honest), "permission-denied");

    const auto last = PlayOut(pair, &OnlineMoveWriter::RacingMove);
    const std::string winner = last["winner"];
    ASSERT_EQ(pair.ById(winner).Set("endedMatches", pair.matchId,
                                    {{"id", pair.matchId}, {"winner", winner}}),
              "ok");
    ASSERT_TRUE(AwaitClosed(*spectator, pair.matchId));
    // The spectator entered itself once, before the moves, and the closing must carry that count
    // into the player's record.
    EXPECT_EQ(Record(*pair.a, "standard")["totalSpectators"], 1);
}

}  // namespace
}  // namespace Zelbar::Backend::Tests
