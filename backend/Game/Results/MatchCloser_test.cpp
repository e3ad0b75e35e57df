/*
 * Tests closing from the outside: a match document and an end report are written, then the stored
 * match and the season records are examined. Play does this for a plain match, while tests with
 * special needs build their own documents. Fresh ids keep the tests apart, as they share one
 * started suite. Where nothing should happen there is no change to wait for, so a later match is
 * closed first and the earlier one is looked at afterwards.
 */
#include "Game/Common/SeasonRecords.h"
#include "ResultsTestSupport.h"

namespace Zelbar::Backend::Tests {
namespace {

class MatchCloserTest : public ResultsTest {
protected:
    // Runs once for the whole suite, so documents written by one test may still be there in the
    // next.
    static void SetUpTestSuite() { StartResults(); }

    struct Pair {
        std::string first;
        std::string second;
    };

    // New ids mean that neither player has a season record yet, so both start from rating 0 unless
    // a test stores a fixture.
    static Pair NewPair() { return {UniqueId("white"), UniqueId("black")}; }

    // Plays one closed match of the pair; winner empty for a draw.
    static Store::Json Play(const Pair& pair, const std::string& winner, bool whiteFirst = true,
                            bool perfect = false) {
        const auto id = UniqueId("match");
        auto match =
            whiteFirst ? NewMatch(pair.first, pair.second) : NewMatch(pair.second, pair.first);
        match["id"] = id;
        match = winner.empty() ? Drawn(match) : Won(match, winner, perfect);
        // The match must be stored with its outcome before the end is reported, because a report
        // on an undecided match is ignored.
        Put("matches", id, match);
        // A draw is reported with a null winner, the only value Agrees accepts for a repetition.
        return EndAndAwait(id, winner.empty() ? Store::Json() : Store::Json(winner));
    }

    static Store::Json WithId(Store::Json match, const std::string& id) {
        match["id"] = id;
        return match;
    }

    // A record with some history, 5 matches and 3 wins, whose rating and grade the test chooses.
    // This lets a test start close to a threshold instead of playing its way there.
    static Store::Json RecordFixture(const std::string& playerId, int rating, const char* gradeId) {
        auto record =
            Game::Common::SeasonRecords::Initial(playerId, "name of " + playerId, "standard", 4);
        record["total"] = 5;
        record["win"] = 3;
        record["rating"] = rating;
        record["gradeId"] = gradeId;
        return record;
    }

    // Null when the player has no record, which tests use to show that nothing was written.
    static Store::Json RecordOf(const std::string& playerId) {
        return Stored(RecordCollection(), playerId);
    }

    // Compares only the listed members, so a test can leave out those it is not about. The whole
    // record is printed on a mismatch.
    static void ExpectCounters(const Store::Json& record, const Store::Json& expected) {
        for (const auto& [key, value] : expected.items()) {
            EXPECT_EQ(record[key], value) << key << " of " << record.dump();
        }
    }
};

TEST_F(MatchCloserTest, AReportedWinClosesTheMatchWithNewRatingsAndGrades) {
    const auto pair = NewPair();
    const auto closed = Play(pair, pair.first);
    ASSERT_TRUE(closed.is_object());
    const auto& winner = closed["players"][pair.first];
    const auto& loser = closed["players"][pair.second];
    // From 0 against 0 the winner gains K/2; the loser stays at the floor.
    EXPECT_EQ(winner["ratingNew"], 16);
    // 16 is still below the 50 of grade "1", so no flag is set, even though neither player had a
    // stored grade before.
    EXPECT_EQ(winner["newGradeId"], "0");
    EXPECT_EQ(winner["isGradeUp"], false);
    EXPECT_EQ(loser["ratingNew"], 0);
    EXPECT_EQ(loser["newGradeId"], "0");
    EXPECT_EQ(loser["isGradeDown"], false);
    EXPECT_EQ(closed["winner"], pair.first);
}

TEST_F(MatchCloserTest, CrossingAGradeThresholdSetsTheGradeFlags) {
    const auto pair = NewPair();
    // 40 against 60: the winner climbs past 50, the loser falls below it.
    Put(RecordCollection(), pair.first, RecordFixture(pair.first, 40, "0"));
    Put(RecordCollection(), pair.second, RecordFixture(pair.second, 60, "1"));
    const auto closed = Play(pair, pair.first);
    const auto& up = closed["players"][pair.first];
    const auto& down = closed["players"][pair.second];
    // The winner was rated 20 points lower and so gains slightly more than the 16 of an even
    // match: 40 + 17 = 57. The loser gives up the same amount: 60 - 17 = 43.
    EXPECT_EQ(up["ratingNew"], 57);
    EXPECT_EQ(up["newGradeId"], "1");
    EXPECT_EQ(up["isGradeUp"], true);
    EXPECT_EQ(up["isGradeDown"], false);
    EXPECT_EQ(down["ratingNew"], 43);
    EXPECT_EQ(down["newGradeId"], "0");
    EXPECT_EQ(down["isGradeUp"], false);
    EXPECT_EQ(down["isGradeDown"], true);
    // The records are written separately from the match document, so they are checked on their own
    // for the same results.
    EXPECT_EQ(RecordOf(pair.first)["gradeId"], "1");
    EXPECT_EQ(RecordOf(pair.second)["rating"], 43);
}

TEST_F(MatchCloserTest, ASecondReportChangesNothing) {
    const auto pair = NewPair();
    const auto closed = Play(pair, pair.first);
    const auto record = RecordOf(pair.first);
    const auto id = closed["id"].get<std::string>();
    // One report repeats the true winner and the other names the loser. Both meet a match that is
    // already closed, so OnChange returns before it compares them.
    Put("endedMatches", id, {{"id", id}, {"winner", pair.first}});
    Put("endedMatches", id, {{"id", id}, {"winner", pair.second}});
    // Reports are handled in order: once a later one has closed its match, these were seen.
    Play(NewPair(), "");
    // Whole documents are compared, so even a renewed endedAt or updatedAt would fail the test.
    EXPECT_EQ(Stored("matches", id), closed);
    EXPECT_EQ(RecordOf(pair.first), record);
    EXPECT_EQ(record["total"], 1);
}

TEST_F(MatchCloserTest, ReportsThatDisagreeWithTheMatchAreIgnored) {
    const auto pair = NewPair();
    // Match and report are built by functions because the id they must share is only made in the
    // loop below.
    struct Case {
        const char* name;
        std::function<Store::Json(const std::string& id)> match;
        std::function<Store::Json(const std::string& id)> report;
    };
    // The first three cases pair a decided match with the wrong end, the fourth reports a winner
    // for a match that has none yet, and the last has the right winner but the wrong id.
    const std::vector<Case> cases = {
        {"other winner",
         [&](const auto& id) {
             return Won(WithId(NewMatch(pair.first, pair.second), id), pair.first);
         },
         [&](const auto& id) {
             return Store::Json{{"id", id}, {"winner", pair.second}};
         }},
        {"draw reported for a win",
         [&](const auto& id) {
             return Won(WithId(NewMatch(pair.first, pair.second), id), pair.first);
         },
         [&](const auto& id) {
             return Store::Json{{"id", id}, {"winner", nullptr}};
         }},
        {"win reported for a draw",
         [&](const auto& id) { return Drawn(WithId(NewMatch(pair.first, pair.second), id)); },
         [&](const auto& id) {
             return Store::Json{{"id", id}, {"winner", pair.first}};
         }},
        {"undecided match",
         [&](const auto& id) { return WithId(NewMatch(pair.first, pair.second), id); },
         [&](const auto& id) {
             return Store::Json{{"id", id}, {"winner", pair.first}};
         }},
        {"other match id",
         [&](const auto& id) {
             return Won(WithId(NewMatch(pair.first, pair.second), id), pair.first);
         },
         [&](const auto&) {
             // The report is still stored under the real match id; only the id inside it differs,
             // so this case rests on the id comparison in Agrees.
             return Store::Json{{"id", "elsewhere"}, {"winner", pair.first}};
         }},
    };
    std::vector<std::string> ids;
    for (const auto& test : cases) {
        ids.push_back(UniqueId("ignored"));
        Put("matches", ids.back(), test.match(ids.back()));
        Put("endedMatches", ids.back(), test.report(ids.back()));
    }
    // Reports are handled in order: once this one is, the others were.
    Play(NewPair(), "");
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const auto match = Stored("matches", ids[index]);
        // An absent isEnded counts as false, so the match may lack the member or hold false.
        EXPECT_FALSE(match.value("isEnded", false)) << cases[index].name;
        EXPECT_TRUE(match["endedAt"].is_null()) << cases[index].name;
    }
    // The cases all use the same pair, so closing even one of them would have left a record for
    // the first player.
    EXPECT_TRUE(RecordOf(pair.first).is_null());
}

TEST_F(MatchCloserTest, AnUnratedMatchKeepsRatingsAndRecords) {
    const auto first = UniqueId("room-white");
    const auto second = UniqueId("room-black");
    const auto id = UniqueId("room");
    auto match = Won(NewMatch(first, second, "room"), first);
    match["id"] = id;
    // By the table 321 belongs to grade "5" (250 to 349), yet "6" must come back below: an unrated
    // close copies the stored grade and does not derive it from the rating.
    match["players"][first]["ratingCurrent"] = 321;
    match["players"][first]["currentGradeId"] = "6";
    match["players"][second]["ratingCurrent"] = 12;
    Put("matches", id, match);
    const auto closed = EndAndAwait(id, first);
    EXPECT_EQ(closed["players"][first]["ratingNew"], 321);
    EXPECT_EQ(closed["players"][first]["newGradeId"], "6");
    EXPECT_EQ(closed["players"][first]["isGradeUp"], false);
    EXPECT_EQ(closed["players"][second]["ratingNew"], 12);
    EXPECT_EQ(closed["players"][second]["isGradeDown"], false);
    // A record must appear neither under the match's own type nor in the default collection.
    EXPECT_TRUE(Stored(RecordCollection("room"), first).is_null());
    EXPECT_TRUE(RecordOf(first).is_null());
}

TEST_F(MatchCloserTest, RecordsCountWinsLossesDrawsPerfectGamesAndSides) {
    const auto pair = NewPair();
    Play(pair, "", false);           // draw, the black player moving first
    Play(pair, pair.second, false);  // black wins moving first
    // The third match is put together here because Play has no way to add spectators or a shiny
    // name.
    const auto id = UniqueId("perfect");
    auto perfect = Won(WithId(NewMatch(pair.first, pair.second), id), pair.first, true);
    perfect["spectators"] = {{"s1", {{"playerId", "s1"}}}, {"s2", {{"playerId", "s2"}}}};
    perfect["players"][pair.first]["isShinyName"] = true;
    Put("matches", id, perfect);
    EndAndAwait(id, pair.first);

    const auto white = RecordOf(pair.first);
    // The side counters add up to the total: one win moving first, one loss and one draw moving
    // second make 3. The only win came last, so both streaks are 1.
    ExpectCounters(white, {{"playerId", pair.first},
                           {"playerName", "name of " + pair.first},
                           {"isShinyName", true},
                           {"type", "standard"},
                           {"season", 4},
                           {"total", 3},
                           {"win", 1},
                           {"winByFirst", 1},
                           {"winBySecond", 0},
                           {"lose", 1},
                           {"loseByFirst", 0},
                           {"loseBySecond", 1},
                           {"draw", 1},
                           {"drawByFirst", 0},
                           {"drawBySecond", 1},
                           {"currentStreak", 1},
                           {"longestStreak", 1},
                           {"perfectGame", 1},
                           {"totalSpectators", 2}});
    // The time itself cannot be known in advance, so only the stored form is checked: an object,
    // not a text.
    EXPECT_TRUE(white["updatedAt"].is_object());
    const auto black = RecordOf(pair.second);
    // The same three matches from the other side. Black won the second and lost the third, so the
    // current streak is back at 0 while the longest keeps 1. The spectators count for both
    // players, the perfect game only for its winner.
    ExpectCounters(black, {{"total", 3},
                           {"win", 1},
                           {"winByFirst", 1},
                           {"lose", 1},
                           {"loseBySecond", 1},
                           {"draw", 1},
                           {"drawByFirst", 1},
                           {"currentStreak", 0},
                           {"longestStreak", 1},
                           {"perfectGame", 0},
                           {"totalSpectators", 2},
                           {"isShinyName", false}});
}

TEST_F(MatchCloserTest, StreaksCountConsecutiveWinsThroughDrawsAndEndOnALoss) {
    const auto pair = NewPair();
    // Each number is the first player's streak after that match: two wins give 1 and 2, the draw
    // holds 2, the next win makes 3, the loss resets to 0 and the last win starts again at 1.
    const std::vector<std::pair<std::string, int>> results = {{pair.first, 1},  {pair.first, 2},
                                                              {"", 2},          {pair.first, 3},
                                                              {pair.second, 0}, {pair.first, 1}};
    for (const auto& [winner, streak] : results) {
        // Play waits for the close before returning, so each match builds on the record the
        // previous one left.
        Play(pair, winner);
        EXPECT_EQ(RecordOf(pair.first)["currentStreak"], streak);
    }
    // The longest streak survives the later loss. The second player won once and then lost, which
    // leaves 1 as the longest and 0 as the current streak.
    EXPECT_EQ(RecordOf(pair.first)["longestStreak"], 3);
    EXPECT_EQ(RecordOf(pair.second)["longestStreak"], 1);
    EXPECT_EQ(RecordOf(pair.second)["currentStreak"], 0);
}

}  // namespace
}  // namespace Zelbar::Backend::Tests
