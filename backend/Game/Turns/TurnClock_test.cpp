/*
 * Plays timed matches against a running test server, to check that reported thinking time is held
 * to the server's own clock and that a player whose time runs out loses. A test stores a match
 * with chosen times, waits until the server has recorded the turn's start, then either sends moves
 * or lets the time run out and waits for the match to close. The server is started once per suite
 * with its own turn settings, so tests that need another allowance or grace belong to a derived
 * fixture.
 */
#include <QThread>

#include "Game/Rules/tests/RulesTest.h"

namespace Zelbar::Backend::Game::Turns::Tests {
namespace {

using Backend::Tests::GameClient;
using Backend::Tests::MatchFixtures;
using Rules::Tests::HonestMove;

// Clocks that start at once and a small latency allowance, so that a lie of a second shows.
class TurnClockTest : public Rules::Tests::RulesTest {
protected:
    // An allowance of 300 ms is well below the one-second lie the tests tell, and a check every 50
    // ms keeps the wait for a time-up short.
    static void SetUpTestSuite() {
        StartGame({{"turns",
                    {{"latencyAllowanceSeconds", 0.3},
                     {"firstTurnGraceSeconds", 0},
                     {"checkIntervalMs", 50}}}});
    }

    // White to move with `whiteLeft`, black with `blackLeft`; returns once the server has
    // recorded the first turn's start.
    Store::Json PutTimed(float whiteLeft, float blackLeft) const {
        auto match = NewMatch();
        match.players.At(white->Id()).timeLeft = whiteLeft;
        match.players.At(black->Id()).timeLeft = blackLeft;
        auto document = Put(match);
        // The clock is recorded in answer to the stored match, not with it. Without this wait a
        // test could move or measure before the server has a start to count from.
        EXPECT_TRUE(AwaitClockOfTurn(document["id"], 1));
        return document;
    }

    static bool AwaitClockOfTurn(const std::string& matchId, int turnCount) {
        return MatchFixtures::AwaitStored(*server, "matchClocks", matchId,
                                          [&](const Store::Json& clock) {
                                              // A record without a turn count reads as 0, which
                                              // matches no turn the tests wait for, so the wait
                                              // goes on.
                                              return clock.value("turnCount", 0) == turnCount;
                                          })
            .has_value();
    }

    // The mover's honest move (the first legal square move of the token) with `timeLeft`.
    Store::Json MoveOf(const Store::Json& document, const std::unique_ptr<GameClient>& mover, int x,
                       int z, double timeLeft) const {
        return HonestMove::Update(document, TokenOf(mover, 0), x, z, timeLeft);
    }

    Store::Json StoredMatch(const std::string& id) const {
        return MatchFixtures::Stored(*server, "matches", id);
    }

    static bool IsClosed(const Store::Json& match) {
        // The flag alone is not enough: the wait goes on until the end time is stored as an object
        // too. The key must be tested first, because reading a missing key of a const JSON object
        // is undefined.
        return match.value("isEnded", false) && match.contains("endedAt") &&
               match["endedAt"].is_object();
    }
};

TEST_F(TurnClockTest, AMoverCannotReportMoreTimeThanTheServersClockLeavesIt) {
    const auto document = PutTimed(60.0F, 60.0F);
    const std::string id = document["id"];
    // Let the server's clock run well past the allowance.
    QThread::msleep(1500);
    // After 1.5 s the server allows at most about 60 - 1.5 + 0.3 = 58.8 seconds, so 60 and 59 are
    // both refused. 40 lies so far below the bound that a slow run does not matter.
    const struct {
        const char* name;
        double timeLeft;
        const char* outcome;
    } cases[] = {
        {"the time it had when the turn began", 60.0, "time-not-allowed"},
        {"a second less, while more than a second has passed", 59.0, "time-not-allowed"},
        {"what the server's clock leaves it", 40.0, "ok"},
    };
    // The moves are all built from the same first-turn document. That works because a refused move
    // leaves the match as it was, so the accepted case has to stay last.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(white->Update("matches", id, MoveOf(document, white, 0, 1, c.timeLeft)),
                  c.outcome)
            << white->LastError();
    }
    const auto after = Current(id);
    EXPECT_EQ(after["turnCount"], 2);
    EXPECT_DOUBLE_EQ(after["players"][white->Id()]["timeLeft"].get<double>(), 40.0);
}

TEST_F(TurnClockTest, AMoveWithLessThanTheTopUpLeftStillWritesTheTopUp) {
    const auto document = PutTimed(4.0F, 60.0F);
    const std::string id = document["id"];
    // The bound has a floor of five seconds here: 5.0 passes although only 4.0 were left and 4.0 +
    // 0.3 is less. The 5.5 is refused because it exceeds even 5.0 + 0.3.
    EXPECT_EQ(white->Update("matches", id, MoveOf(document, white, 0, 1, 5.5)), "time-not-allowed");
    EXPECT_EQ(white->Update("matches", id, MoveOf(document, white, 0, 1, 5.0)), "ok")
        << white->LastError();
}

// The staller keeps its connection alive on its own turn and never moves: the server's clock
// ends the match on time, with the result a time-up has.
TEST_F(TurnClockTest, AStallerLosesOnTimeWhileItKeepsCallingTheLivenessFunction) {
    // Three moves take the match from turn 1 to turn 4 with black to move. Reporting less time
    // than the clock leaves is accepted, so black can cut itself to one second and the test need
    // not wait a minute.
    const auto document =
        Play(PutTimed(60.0F, 60.0F), {
                                         {white.get(), TokenOf(white, 0), 0, 1, 59.0},
                                         // black leaves itself one second
                                         {black.get(), TokenOf(black, 0), 4, 4, 1.0},
                                         {white.get(), TokenOf(white, 1), 1, 1, 58.0},
                                     });
    ASSERT_EQ(document["turnCount"], 4);
    const std::string id = document["id"];
    bool toldEnded = false;
    // With 100 ms between calls the loop lasts at least 20 seconds before it gives up, far more
    // than black's one second and the allowance.
    for (int call = 0; call < 200 && !toldEnded; ++call) {
        const auto answer =
            black->Call("v2_updateConnectionCheck", {{"matchId", id}, {"opponentId", white->Id()}});
        ASSERT_TRUE(answer.ok) << answer.message;
        toldEnded = answer.data["IsAlreadyEnded"] == true;
        QThread::msleep(100);
    }
    ASSERT_TRUE(toldEnded) << "the staller was never told the match had ended";
    const auto closed = MatchFixtures::AwaitStored(*server, "matches", id, IsClosed);
    ASSERT_TRUE(closed.has_value());
    const auto& match = *closed;
    EXPECT_EQ(match["winner"], white->Id());
    EXPECT_EQ(match["players"][black->Id()]["timeLeft"], 0.0);
    // Comparing with true lets the field be missing, null or false; the point is that the end
    // counts neither as a disconnection nor as a retirement.
    EXPECT_NE(match["isDisconnected"], true);
    EXPECT_NE(match["isRetired"], true);
    EXPECT_EQ(match["players"][white->Id()]["ratingNew"], 16) << "a rated win on time";

    // The staller's own client reports the time-up late: the same end, the same answer.
    const auto late = black->Call("v1_matchTimeUp", {{"matchId", id}, {"winner", white->Id()}});
    ASSERT_TRUE(late.ok) << late.message;
    EXPECT_EQ(late.data, Store::Json({{"message", "time is up"}}));
    EXPECT_EQ(
        black->Update("matches", id, HonestMove::Update(document, TokenOf(black, 1), 3, 4, 0.5)),
        "match-closed");
}

TEST_F(TurnClockTest, AFirstMoverWhoNeverMovesLosesOnTimeAndNobodyGainsPoints) {
    // With no grace, white's half second runs from the recorded start of the turn, and nobody
    // sends a move: the time-up job alone has to end the match.
    const auto document = PutTimed(0.5F, 60.0F);
    const auto closed = MatchFixtures::AwaitStored(*server, "matches", document["id"], IsClosed);
    ASSERT_TRUE(closed.has_value());
    EXPECT_EQ((*closed)["winner"], black->Id());
    EXPECT_EQ((*closed)["players"][white->Id()]["timeLeft"], 0.0);
    for (const auto* player : {&white, &black}) {
        const auto& entry = (*closed)["players"][(*player)->Id()];
        EXPECT_EQ(entry["ratingNew"], entry["ratingCurrent"]);
        EXPECT_TRUE(MatchFixtures::Stored(*server, "recordSeasons/4/recordTypes/standard/records",
                                          (*player)->Id())
                        .is_null())
            << "an aborted match writes no season record";
    }
}

// No allowance at all: only the first turn's grace lets a mover report its whole time.
class FirstTurnGraceTest : public TurnClockTest {
protected:
    // Hides the base fixture's setup, so this suite gets a server of its own. The check interval
    // is not given and keeps its default.
    static void SetUpTestSuite() {
        StartGame({{"turns", {{"latencyAllowanceSeconds", 0}, {"firstTurnGraceSeconds", 30}}}});
    }
};

TEST_F(FirstTurnGraceTest, OnlyTheFirstTurnsClockWaitsForTheStartCountdown) {
    const auto document = PutTimed(30.0F, 60.0F);
    const std::string id = document["id"];
    // With no allowance, the full 30 seconds can be accepted only while the grace is still
    // running.
    ASSERT_EQ(white->Update("matches", id, MoveOf(document, white, 0, 1, 30.0)), "ok")
        << "the first mover's clock has not started yet: " << white->LastError();
    // Black's report must be judged from the start of turn 2, so that record has to be there
    // before black moves.
    ASSERT_TRUE(AwaitClockOfTurn(id, 2));
    const auto second = Current(id);
    EXPECT_EQ(black->Update("matches", id, MoveOf(second, black, 4, 4, 60.0)), "time-not-allowed")
        << "the second turn's clock runs from the first move";
    // Any time passed makes 60.0 too much, while 50.0 leaves the test ten seconds to get here.
    EXPECT_EQ(black->Update("matches", id, MoveOf(second, black, 4, 4, 50.0)), "ok")
        << black->LastError();
}

}  // namespace
}  // namespace Zelbar::Backend::Game::Turns::Tests
