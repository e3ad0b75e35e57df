/*
 * Tests liveness from the outside, with real clients calling a running server and admin writes
 * standing for changes the calls do not make. Two suites share the fixture and differ in their
 * limits: one makes disconnection unreachable, to look at the calls themselves, and the other
 * makes it quick, to watch matches end. Because the server ticks on its own, results of the job
 * are awaited with a time limit, while results of a call are read straight after it.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <atomic>

#include "GameTest.h"
#include "MatchFixtures.h"

namespace Zelbar::Backend::Tests {
namespace {

// The counter keeps ids distinct within the process, starting with "liveness-match-1", so tests
// that share a server do not meet each other's matches or liveness documents.
std::string NewMatchId() {
    static std::atomic<int> next{0};
    return "liveness-match-" + std::to_string(++next);
}

// Helpers shared by both suites; each suite starts the game with its own limits.
class LivenessFixture : public GameTest {
protected:
    // Once both have joined, the server watches the match without any call; `secondJoined`
    // false keeps the liveness document to what the calls write.
    static std::string PutMatch(const GameClient& first, const GameClient& second,
                                bool secondJoined = true) {
        auto id = NewMatchId();
        auto match = MatchFixtures::OnlineMatch(first.Id(), second.Id(), "2024-05-01T10:00:00Z");
        match["players"][second.Id()]["isJoined"] = secondJoined;
        // EXPECT, because GoogleTest's ASSERT macros return without a value and cannot be used in
        // a function that returns a string.
        EXPECT_TRUE(MatchFixtures::Put(*server, "matches", id, match));
        return id;
    }

    static GameClient::CallResult Check(GameClient& caller, const std::string& matchId,
                                        const std::string& opponentId) {
        return caller.Call("v2_updateConnectionCheck",
                           {{"matchId", matchId}, {"opponentId", opponentId}});
    }

    static bool IsUnstable(const Store::Json& check, const std::string& playerId) {
        // Anything other than the boolean true counts as stable.
        return check["players"][playerId]["isUnstable"] == true;
    }
};

// Thresholds far beyond any pause of a test step, so that only the calls decide.
class LivenessTest : public LivenessFixture {
protected:
    // Runs once for the suite, so its tests share one server and these limits. With a tick every
    // 50 ms, a player silent for just over 2 seconds is soon marked unstable, while losing would
    // take 600 seconds.
    static void SetUpTestSuite() {
        StartGame({{"liveness",
                    {{"checkIntervalMs", 50},
                     {"unstableAfterSeconds", 2},
                     {"disconnectAfterSeconds", 600}}}});
    }
};

TEST_F(LivenessTest, CallsKeepBothEntriesAndAnUnstablePlayerRecovers) {
    auto first = Player();
    auto second = Player();
    const auto matchId = PutMatch(*first, *second);

    const auto answer = Check(*first, matchId, second->Id());
    ASSERT_TRUE(answer.ok) << answer.message;
    // Compares the whole answer, so an additional member would fail the test too.
    EXPECT_EQ(answer.data, Store::Json({{"IsAlreadyEnded", false}}));
    // The opponent who has not called yet has an entry too, for the client's listener.
    const auto created = first->Get("connectionChecks", matchId);
    ASSERT_TRUE(created.is_object());
    for (const auto* id : {&first->Id(), &second->Id()}) {
        ASSERT_TRUE(created["players"].contains(*id));
        EXPECT_FALSE(IsUnstable(created, *id));
        EXPECT_TRUE(created["players"][*id]["updatedAt"].contains("$timestamp"));
    }
    ASSERT_TRUE(Check(*second, matchId, first->Id()).ok);
    const auto both = second->Get("connectionChecks", matchId);
    EXPECT_FALSE(IsUnstable(both, first->Id()));
    EXPECT_FALSE(IsUnstable(both, second->Id()));

    // Silence makes both unstable; the next call makes the caller stable again.
    ASSERT_TRUE(first->AwaitDocument("connectionChecks", matchId, [&](const Store::Json& check) {
        // Both must be unstable in the same snapshot, so that the next call starts from a state
        // where the recovery of one can be told from the other's.
        return IsUnstable(check, first->Id()) && IsUnstable(check, second->Id());
    }));
    ASSERT_TRUE(Check(*first, matchId, second->Id()).ok);
    const auto recovered = first->Get("connectionChecks", matchId);
    EXPECT_FALSE(IsUnstable(recovered, first->Id()));
    // A call vouches only for its caller: the opponent stays unstable until it calls itself.
    EXPECT_TRUE(IsUnstable(recovered, second->Id()));
    // The default of true makes a missing member fail as well. Being unstable alone must not end a
    // match.
    EXPECT_FALSE(MatchFixtures::Stored(*server, "matches", matchId).value("isDisconnected", true));
}

TEST_F(LivenessTest, RefusesCallersAndOpponentsThatDoNotFit) {
    auto first = Player();
    auto second = Player();
    auto stranger = Player();
    // The second player has not joined, so the server does not start watching by itself, and a
    // liveness document found at the end could only come from one of the calls.
    const auto matchId = PutMatch(*first, *second, false);
    struct Case {
        const char* label;
        GameClient* caller;
        Store::Json params;
        const char* code;
    };
    // The cases reach different checks. "a/b" fails the id check before any lookup,
    // "no-such-match" is well formed and fails in the lookup, the stranger fails as a non-player,
    // and the caller's own id fails only when compared with the opponent in the match.
    const std::vector<Case> cases = {
        {"not a player",
         stranger.get(),
         {{"matchId", matchId}, {"opponentId", second->Id()}},
         "permission-denied"},
        {"another opponent",
         first.get(),
         {{"matchId", matchId}, {"opponentId", stranger->Id()}},
         "invalid-argument"},
        {"the caller as opponent",
         first.get(),
         {{"matchId", matchId}, {"opponentId", first->Id()}},
         "invalid-argument"},
        {"unknown match",
         first.get(),
         {{"matchId", "no-such-match"}, {"opponentId", second->Id()}},
         "not-found"},
        {"a path as match id",
         first.get(),
         {{"matchId", "a/b"}, {"opponentId", second->Id()}},
         "invalid-argument"},
        {"no match id", first.get(), {{"opponentId", second->Id()}}, "invalid-argument"},
        {"no opponent", first.get(), {{"matchId", matchId}}, "invalid-argument"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Calls the function directly, since Check would fill in the parameters that some cases
        // leave out.
        const auto result = c.caller->Call("v2_updateConnectionCheck", c.params);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.functionCode, c.code) << result.message;
    }
    EXPECT_TRUE(first->Get("connectionChecks", matchId).is_null())
        << "a refused call is no sign of life";
}

TEST_F(LivenessTest, AnEndedMatchAnswersSoAndIsLeftAlone) {
    auto first = Player();
    auto second = Player();
    const auto decidedId = NewMatchId();
    auto decided = MatchFixtures::OnlineMatch(first->Id(), second->Id(), "2024-05-01T10:00:00Z");
    // Decided but not closed: a winner is set and isEnded is left as the fixture made it. The
    // second match below is the opposite, closed without a winner, so both halves of the
    // controller's condition are covered.
    decided["winner"] = first->Id();
    ASSERT_TRUE(MatchFixtures::Put(*server, "matches", decidedId, decided));
    const auto closedId = NewMatchId();
    auto closed = MatchFixtures::OnlineMatch(first->Id(), second->Id(), "2024-05-01T10:00:00Z");
    closed["isInvalid"] = true;
    closed["isEnded"] = true;
    ASSERT_TRUE(MatchFixtures::Put(*server, "matches", closedId, closed));

    for (const auto& id : {decidedId, closedId}) {
        SCOPED_TRACE(id);
        const auto answer = Check(*second, id, first->Id());
        ASSERT_TRUE(answer.ok) << answer.message;
        EXPECT_EQ(answer.data["IsAlreadyEnded"], true);
        // The call returned before recording anything, and the match was not turned into a
        // disconnection.
        EXPECT_TRUE(second->Get("connectionChecks", id).is_null());
        EXPECT_EQ(MatchFixtures::Stored(*server, "matches", id)["isDisconnected"], false);
    }
}

// The server keeps what a call reads of a match between calls; each way a match ends (a
// winner, a repetition, a closing) must reach the next call.
TEST_F(LivenessTest, AMatchThatEndsAfterACallAnswersEndedOnTheNextCall) {
    // "first" is a placeholder for the first player's id, which is known only once the players of
    // each round exist; the loop below replaces it and copies the boolean values unchanged.
    const std::vector<Store::Json> endings = {
        {{"winner", "first"}}, {{"isRepetition", true}}, {{"isEnded", true}, {"isInvalid", true}}};
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.dump());
        auto first = Player();
        auto second = Player();
        const auto matchId = PutMatch(*first, *second);
        // This call makes the server load the match while it is live, so the later answer depends
        // on the kept copy being brought up to date.
        ASSERT_EQ(Check(*first, matchId, second->Id()).data["IsAlreadyEnded"], false);
        // Starts from the stored match, so the write changes only the members of this ending.
        auto match = MatchFixtures::Stored(*server, "matches", matchId);
        for (const auto& [member, value] : ending.items()) {
            match[member] = value == "first" ? Store::Json(first->Id()) : value;
        }
        ASSERT_TRUE(MatchFixtures::Put(*server, "matches", matchId, match));
        // The admin command's write reaches the server within its poll of outside writes.
        QElapsedTimer waited;
        waited.start();
        bool ended = false;
        // Repeats the call until the change has arrived, for at most 5 seconds; until then the
        // answer false is allowed.
        while (!ended && waited.elapsed() < 5000) {
            ended = Check(*second, matchId, first->Id()).data["IsAlreadyEnded"] == true;
        }
        EXPECT_TRUE(ended) << "the call still took the match for a live one";
    }
}

// The server keeps the liveness documents it has heard of, and a delete from outside reaches
// it only at its next poll: a call right after must still write the document afresh.
TEST_F(LivenessTest, ACallRightAfterTheDocumentWasDeletedFromOutsideWritesItAfresh) {
    auto first = Player();
    auto second = Player();
    const auto matchId = PutMatch(*first, *second);
    // Both calls go first, so the server already holds a document with both entries and the next
    // call would try to update it without reading the store.
    ASSERT_TRUE(Check(*first, matchId, second->Id()).ok);
    ASSERT_TRUE(Check(*second, matchId, first->Id()).ok);
    ASSERT_EQ(
        server->RunAdmin({QStringLiteral("delete-document"), QStringLiteral("connectionChecks"),
                          QString::fromStdString(matchId)}),
        0);

    // If the mirror still has the document, its update fails with "not-found", the store is read,
    // nothing is there and a document with both players is written. If the delete has already
    // arrived, the mirror finds nothing and the call reaches the same write.
    const auto answer = Check(*first, matchId, second->Id());
    ASSERT_TRUE(answer.ok) << answer.message;
    const auto written = first->Get("connectionChecks", matchId);
    ASSERT_TRUE(written.is_object());
    EXPECT_TRUE(written["players"].contains(first->Id()));
    EXPECT_TRUE(written["players"].contains(second->Id()));
}

// Short limits: a silent player is marked unstable at once and loses soon after.
class DisconnectionTest : public LivenessFixture {
protected:
    // A player is unstable after 0.3 seconds and loses after 1.2, so about 0.9 seconds lie between
    // the two for a listener to see the unstable state.
    static void SetUpTestSuite() {
        StartGame({{"liveness",
                    {{"checkIntervalMs", 50},
                     {"unstableAfterSeconds", 0.3},
                     {"disconnectAfterSeconds", 1.2}}}});
    }

    // Starts as stable, so an unstable mark seen later was set by the server. The dates passed in
    // lie far in the past, which puts the player beyond both limits at the first tick.
    static Store::Json Entry(const std::string& lastSeen) {
        const auto at = MatchFixtures::Timestamp(lastSeen);
        return {{"isUnstable", false}, {"updatedAt", at}, {"lastSeenAt", at}};
    }
};

TEST_F(DisconnectionTest, ASilentOpponentBecomesUnstableThenLosesByDisconnection) {
    auto alive = Player();
    auto silent = Player();
    const auto matchId = PutMatch(*alive, *silent);
    // Only the match's players read its liveness document; the player's own listener sees it.
    auto& watcher = alive;
    // Listening starts before the waiting loop, so the snapshots of the silent player becoming
    // unstable are queued for the checks at the end.
    ASSERT_EQ(watcher->Protocol().Request(
                  "listen", {{"collection", "connectionChecks"}, {"docId", matchId}})["ok"],
              true);

    QElapsedTimer elapsed;
    elapsed.start();
    bool ended = false;
    while (!ended && elapsed.elapsed() < 30000) {
        const auto answer = Check(*alive, matchId, silent->Id());
        ASSERT_TRUE(answer.ok) << answer.message;
        ended = answer.data["IsAlreadyEnded"] == true;
        // The pause of about 100 ms keeps the calling player well under the 0.3 second limit,
        // while the other one's silence grows past 1.2 seconds.
        alive->Protocol().Idle(100);
    }
    ASSERT_TRUE(ended);
    // The loser's own call comes too late to revive the match.
    EXPECT_EQ(Check(*silent, matchId, alive->Id()).data["IsAlreadyEnded"], true);

    // Awaited, because the winner is stored before the match is closed: a call can already answer
    // ended while isEnded is still false.
    const auto match = MatchFixtures::AwaitStored(
        *server, "matches", matchId, [](const Store::Json& m) { return m["isEnded"] == true; });
    ASSERT_TRUE(match);
    EXPECT_EQ((*match)["isDisconnected"], true);
    EXPECT_EQ((*match)["winner"], alive->Id());
    EXPECT_TRUE((*match)["endedAt"].contains("$timestamp"));

    // Every state the listener saw had both entries; the silent player was unstable before
    // the end, and the document went away once the match was closed.
    bool sawSilentUnstable = false;
    bool sawDeleted = false;
    while (!sawDeleted) {
        const auto push = watcher->Protocol().NextPush();
        ASSERT_TRUE(push) << "the liveness document of a closed match is not deleted";
        if ((*push)["op"] != "snapshot" || (*push)["exists"] != true) {
            // A snapshot without a document counts as the deletion only after the unstable state
            // was seen; an earlier one may just precede the document's creation. Pushes that are
            // not snapshots are skipped.
            sawDeleted = (*push)["op"] == "snapshot" && sawSilentUnstable;
            continue;
        }
        const auto& check = (*push)["data"];
        EXPECT_TRUE(check["players"].contains(alive->Id()));
        EXPECT_TRUE(check["players"].contains(silent->Id()));
        sawSilentUnstable = sawSilentUnstable || IsUnstable(check, silent->Id());
    }
    EXPECT_TRUE(sawSilentUnstable);
}

TEST_F(DisconnectionTest, WhenBothAreSilentTheOneSilentLongerLoses) {
    auto first = Player();
    auto second = Player();
    const auto matchId = PutMatch(*first, *second);
    // Replaces the entries with old ones. Both players are far past 1.2 seconds, but the second
    // was last seen at 10:00:01 and the first at 10:00:05, so the second has been silent 4 seconds
    // longer and the first wins.
    ASSERT_TRUE(MatchFixtures::Put(*server, "connectionChecks", matchId,
                                   {{"matchId", matchId},
                                    {"players",
                                     {{first->Id(), Entry("2024-05-01T10:00:05Z")},
                                      {second->Id(), Entry("2024-05-01T10:00:01Z")}}}}));
    const auto match = MatchFixtures::AwaitStored(
        *server, "matches", matchId, [](const Store::Json& m) { return m["isEnded"] == true; });
    ASSERT_TRUE(match);
    EXPECT_EQ((*match)["isDisconnected"], true);
    EXPECT_EQ((*match)["winner"], first->Id());
}

// Players who join and leave without a single liveness call: the match is watched from the
// join, ends as a disconnection, gives nobody points (nobody moved) and leaves the live list.
TEST_F(DisconnectionTest, AJoinedMatchNobodyKeepsAliveEndsAndLeavesTheLiveList) {
    auto first = Player();
    auto second = Player();
    const struct {
        const char* name;
        bool ready;
    } cases[] = {{"joined and ready", true}, {"joined, never ready", false}};
    // Both rounds must end alike: readiness does not decide whether a joined match is watched.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto matchId = NewMatchId();
        auto match = MatchFixtures::OnlineMatch(first->Id(), second->Id(), "2030-01-01T10:00:00Z");
        for (auto& [id, entry] : match["players"].items()) {
            entry["canStart"] = c.ready;
        }
        ASSERT_TRUE(MatchFixtures::Put(*server, "matches", matchId, match));
        const auto closed = MatchFixtures::AwaitStored(
            *server, "matches", matchId, [](const Store::Json& m) { return m["isEnded"] == true; });
        ASSERT_TRUE(closed.has_value()) << "nobody ended the abandoned match";
        EXPECT_EQ((*closed)["isDisconnected"], true);
        for (const auto& [id, entry] : (*closed)["players"].items()) {
            // Equal ratings before and after show that the disconnection moved no points, for the
            // winner or the loser.
            EXPECT_EQ(entry["ratingNew"], entry["ratingCurrent"]) << id;
        }
        const auto live = first->Call("v1_matchesGetMatchesInProgress");
        ASSERT_TRUE(live.ok) << live.message;
        for (const auto& listed : live.data) {
            // Other matches may be listed, so only the absence of this one is checked.
            EXPECT_NE(listed["id"], matchId);
        }
    }
}

TEST_F(DisconnectionTest, ADecidedMatchThatNothingClosedIsClosedOnceBothAreGone) {
    auto first = Player();
    auto second = Player();
    const auto matchId = NewMatchId();
    auto decided = MatchFixtures::OnlineMatch(first->Id(), second->Id(), "2024-05-01T10:00:00Z");
    // The winner is the player silent longer. If the disconnection rule were applied here, the
    // first player would win, so the checks below can tell the two paths apart.
    decided["winner"] = second->Id();
    ASSERT_TRUE(MatchFixtures::Put(*server, "matches", matchId, decided));
    ASSERT_TRUE(MatchFixtures::Put(*server, "connectionChecks", matchId,
                                   {{"matchId", matchId},
                                    {"players",
                                     {{first->Id(), Entry("2024-05-01T10:00:05Z")},
                                      {second->Id(), Entry("2024-05-01T10:00:01Z")}}}}));
    // Both silences exceed 1.2 seconds, so the job closes the decided match directly. It does not
    // go through the step that sets isDisconnected and a new winner.
    const auto match = MatchFixtures::AwaitStored(
        *server, "matches", matchId, [](const Store::Json& m) { return m["isEnded"] == true; });
    ASSERT_TRUE(match);
    EXPECT_EQ((*match)["winner"], second->Id()) << "the outcome stays what the move decided";
    EXPECT_EQ((*match)["isDisconnected"], false);
}

}  // namespace
}  // namespace Zelbar::Backend::Tests
