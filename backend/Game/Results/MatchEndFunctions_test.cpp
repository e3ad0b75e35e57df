/*
 * Calls both concession functions as game clients and reads the stored match and season records
 * afterwards. Each test starts from an open match between two players, made in SetUp; tests that
 * need an open match for each function call SetUp again, while the others rely on refusals leaving
 * the match untouched. Covered are the two endings, the refusals, repeated calls and concessions
 * that must not change a rating.
 */
#include "ResultsTestSupport.h"

namespace Zelbar::Backend::Tests {
namespace {

class MatchEndFunctionsTest : public ResultsTest {
protected:
    static void SetUpTestSuite() { StartResults(); }

    void SetUp() override {
        loser = Player();
        winner = Player();
        matchId = UniqueId("match");
        auto match = NewMatch(loser->Id(), winner->Id());
        match["id"] = matchId;
        Put("matches", matchId, match);
    }

    Store::Json Params(const std::string& winnerId) const {
        return {{"matchId", matchId}, {"winner", winnerId}};
    }

    std::unique_ptr<GameClient> loser;
    std::unique_ptr<GameClient> winner;
    std::string matchId;
};

TEST_F(MatchEndFunctionsTest, TimeUpGivesTheOpponentTheWinAndClosesTheMatch) {
    const auto reply = loser->Call("v1_matchTimeUp", Params(winner->Id()));
    ASSERT_TRUE(reply.ok) << reply.functionCode << " " << reply.message;
    EXPECT_TRUE(reply.data["message"].is_string());
    // Waits for the stored document to turn ended instead of reading it once; the ASSERT below
    // stops the test before an empty result is dereferenced.
    const auto closed = AwaitStored("matches", matchId, IsEnded);
    ASSERT_TRUE(closed.has_value());
    EXPECT_EQ((*closed)["winner"], winner->Id());
    EXPECT_EQ((*closed)["players"][loser->Id()]["timeLeft"], 0.0);
    // Neither ending may leave the other's mark: a time-up keeps isRetired false, and a retirement
    // keeps time on the loser's clock.
    EXPECT_EQ((*closed)["isRetired"], false);
    EXPECT_EQ((*closed)["players"][winner->Id()]["ratingNew"], 16);
    EXPECT_EQ(Stored(RecordCollection(), loser->Id())["lose"], 1);
}

TEST_F(MatchEndFunctionsTest, RetirementGivesTheOpponentTheWinAndClosesTheMatch) {
    const auto reply = loser->Call("v1_matchRetire", Params(winner->Id()));
    ASSERT_TRUE(reply.ok) << reply.functionCode << " " << reply.message;
    EXPECT_TRUE(reply.data["message"].is_string());
    const auto closed = AwaitStored("matches", matchId, IsEnded);
    ASSERT_TRUE(closed.has_value());
    EXPECT_EQ((*closed)["winner"], winner->Id());
    EXPECT_EQ((*closed)["isRetired"], true);
    EXPECT_GT((*closed)["players"][loser->Id()]["timeLeft"].get<double>(), 0.0);
    EXPECT_EQ(Stored(RecordCollection(), winner->Id())["win"], 1);
}

TEST_F(MatchEndFunctionsTest, RefusalsLeaveTheMatchOpen) {
    auto stranger = Player();
    struct Case {
        const char* name;
        GameClient* caller;
        Store::Json params;
        const char* code;
    };
    // Both functions share their checks, so one table serves both. The stranger is refused for not
    // being a player before the named winner is looked at, while a player who names the stranger
    // passes that check and fails on the winner.
    const std::vector<Case> cases = {
        {"not a player", stranger.get(), Params(winner->Id()), "permission-denied"},
        {"not a player naming one", stranger.get(), Params(loser->Id()), "permission-denied"},
        {"naming oneself", loser.get(), Params(loser->Id()), "permission-denied"},
        {"naming a stranger", loser.get(), Params(stranger->Id()), "invalid-argument"},
        {"unknown match",
         loser.get(),
         {{"matchId", "no-such-match"}, {"winner", winner->Id()}},
         "not-found"},
        {"bad match id",
         loser.get(),
         {{"matchId", "a/b"}, {"winner", winner->Id()}},
         "invalid-argument"},
        {"no match id", loser.get(), {{"winner", winner->Id()}}, "invalid-argument"},
        {"no winner", loser.get(), {{"matchId", matchId}}, "invalid-argument"},
        {"winner not a text",
         loser.get(),
         {{"matchId", matchId}, {"winner", 7}},
         "invalid-argument"},
    };
    for (const char* function : {"v1_matchTimeUp", "v1_matchRetire"}) {
        for (const auto& test : cases) {
            const auto reply = test.caller->Call(function, test.params);
            EXPECT_FALSE(reply.ok) << function << ": " << test.name;
            EXPECT_EQ(reply.code, "function-error") << function << ": " << test.name;
            EXPECT_EQ(reply.functionCode, test.code) << function << ": " << test.name;
        }
    }
    const auto match = Stored("matches", matchId);
    EXPECT_TRUE(match["winner"].is_null());
    // The defaults are true so that a missing field fails the test instead of passing for an open
    // match.
    EXPECT_FALSE(match.value("isEnded", true));
    EXPECT_FALSE(match.value("isRetired", true));
}

TEST_F(MatchEndFunctionsTest, AClosedOrDecidedMatchCannotBeConceded) {
    ASSERT_TRUE(loser->Call("v1_matchRetire", Params(winner->Id())).ok);
    ASSERT_TRUE(AwaitStored("matches", matchId, IsEnded).has_value());
    const auto closed = Stored("matches", matchId);
    // The winner is the stored one, but isRetired is set, so the call is no repeat of a time-up
    // and meets the check for an open match.
    EXPECT_EQ(loser->Call("v1_matchTimeUp", Params(winner->Id())).functionCode, "match-closed")
        << "another ending than the one that closed it";
    for (const char* function : {"v1_matchTimeUp", "v1_matchRetire"}) {
        // The winner now tries to concede in turn. The stored winner differs from the one named,
        // so this is no repeat either, and the closed match is reported before the named winner is
        // checked.
        EXPECT_EQ(winner->Call(function, Params(loser->Id())).functionCode, "match-closed");
    }
    // Compares the whole document, so a refused call that changed any field would show.
    EXPECT_EQ(Stored("matches", matchId), closed);

    // Decided by a move but not yet closed: the report, not a concession, closes it.
    const auto decided = UniqueId("decided");
    auto match = Won(NewMatch(loser->Id(), winner->Id()), winner->Id());
    match["id"] = decided;
    Put("matches", decided, match);
    const auto reply =
        loser->Call("v1_matchTimeUp", {{"matchId", decided}, {"winner", winner->Id()}});
    // The named winner is already stored, but the loser's clock is not at zero, so the call is not
    // taken for a repeated time-up.
    EXPECT_EQ(reply.functionCode, "match-decided");
    EXPECT_FALSE(Stored("matches", decided).value("isEnded", true));

    // An invalidated match is closed too.
    const auto invalid = UniqueId("invalid");
    match = NewMatch(loser->Id(), winner->Id());
    match["id"] = invalid;
    match["isInvalid"] = true;
    match["isEnded"] = true;
    Put("matches", invalid, match);
    EXPECT_EQ(loser->Call("v1_matchRetire", {{"matchId", invalid}, {"winner", winner->Id()}})
                  .functionCode,
              "match-closed");
}

// The answer to the call that closed the match was lost and the client sends it again.
TEST_F(MatchEndFunctionsTest, ARetryOfTheCallThatClosedTheMatchGetsTheSameAnswer) {
    for (const char* function : {"v1_matchTimeUp", "v1_matchRetire"}) {
        SCOPED_TRACE(function);
        // Each function gets its own players and match; with the first pass's winner the record
        // would stand at 2 wins and the count below would fail.
        SetUp();
        const auto first = loser->Call(function, Params(winner->Id()));
        ASSERT_TRUE(first.ok) << first.message;
        const auto closed = AwaitStored("matches", matchId, IsEnded);
        ASSERT_TRUE(closed.has_value());
        const auto retry = loser->Call(function, Params(winner->Id()));
        ASSERT_TRUE(retry.ok) << retry.functionCode << " " << retry.message;
        EXPECT_EQ(retry.data, first.data);
        // The retry reaches the closer again, which must leave the stored document as it was.
        EXPECT_EQ(Stored("matches", matchId), *closed);
        EXPECT_EQ(Stored(RecordCollection(), winner->Id())["win"], 1) << "counted once";
    }
}

// Throwaway accounts that concede before their first move must not feed anybody's rating.
TEST_F(MatchEndFunctionsTest, AConcessionBeforeTheLosersFirstMoveIsAborted) {
    for (const char* function : {"v1_matchTimeUp", "v1_matchRetire"}) {
        SCOPED_TRACE(function);
        SetUp();
        auto match = NewMatch(loser->Id(), winner->Id());
        match["id"] = matchId;
        match["records"].erase(0);  // only the winner has moved
        // Overwrites the match from SetUp under the same id, so Params still points at it.
        Put("matches", matchId, match);
        ASSERT_TRUE(loser->Call(function, Params(winner->Id())).ok);
        const auto closed = AwaitStored("matches", matchId, IsEnded);
        ASSERT_TRUE(closed.has_value());
        EXPECT_EQ((*closed)["winner"], winner->Id());
        // Loops over addresses because the unique_ptr members cannot be copied into the list.
        for (const auto* player : {&loser, &winner}) {
            const auto& entry = (*closed)["players"][(*player)->Id()];
            // The match still closes with its winner; only the results are withheld, so both
            // ratings stay and neither player gets a season record.
            EXPECT_EQ(entry["ratingNew"], entry["ratingCurrent"]);
            EXPECT_EQ(entry["isGradeUp"], false);
            EXPECT_TRUE(Stored(RecordCollection(), (*player)->Id()).is_null());
        }
    }
}

}  // namespace
}  // namespace Zelbar::Backend::Tests
