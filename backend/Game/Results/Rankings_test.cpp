/*
 * Tests ranking publication and season closing against a running server. PutRecords writes season
 * records straight into the store, the ranking job or an admin command turns them into ranking
 * documents and numbered rows, and RankedIds reads the rows back as a list of player ids. The
 * job's output is awaited because it comes in its own time, while a command's output is read as
 * soon as the command returns. The tests share the "seasons/current" document, so those that
 * depend on it set it before writing records.
 */
#include "Game/Common/SeasonRecords.h"
#include "ResultsTestSupport.h"

namespace Zelbar::Backend::Tests {
namespace {

// The suite's server publishes the top 3 every 200 ms. Each test works in a season of its
// own, so the tests do not see each other's records.
class RankingsTest : public ResultsTest {
protected:
    static void SetUpTestSuite() { StartResults(); }

    // The members that decide rank and tie-break; the rest of a record comes from
    // SeasonRecords::Initial.
    struct Entry {
        const char* player;
        int rating;
        int total;
        int win;
        int longestStreak;
    };

    static void PutRecords(int season, const std::string& type, const std::vector<Entry>& entries) {
        for (const auto& entry : entries) {
            auto record = Game::Common::SeasonRecords::Initial(
                entry.player, std::string("name of ") + entry.player, type, season);
            record["rating"] = entry.rating;
            // Integer division, so 300 gives "3" and 50 gives "0"; the expected top row below
            // relies on it.
            record["gradeId"] = std::to_string(entry.rating / 100);
            record["total"] = entry.total;
            record["win"] = entry.win;
            record["longestStreak"] = entry.longestStreak;
            // Strictly above 100: a rating of 120 sets the flag, 100 would not.
            record["isShinyName"] = entry.rating > 100;
            Put(RecordCollection(type, season), entry.player, record);
        }
    }

    // The path is spelled out instead of taken from RankingPublisher::RankingsCollection, so a
    // changed layout fails here and does not pass unnoticed.
    static std::string Rankings(int season, const std::string& type) {
        return "rankingSeasons/" + std::to_string(season) + "/rankingTypes/" + type + "/rankings";
    }

    static std::string Rows(int season, const std::string& type, const std::string& ranking) {
        return Rankings(season, type) + "/" + ranking + "/rankingPlayers";
    }

    // The player ids of rows 00001, 00002, ... as far as they exist (at most `upTo`).
    static std::vector<std::string> RankedIds(int season, const std::string& type,
                                              const std::string& ranking, int upTo = 4) {
        // The default of four is one more than the published top of three, so a surplus row turns
        // up as a fourth id and fails the comparison.
        std::vector<std::string> ids;
        for (int rank = 1; rank <= upTo; ++rank) {
            // Rank 3 is stored under "00003".
            const auto row = Stored(Rows(season, type, ranking),
                                    QString::number(rank).rightJustified(5, u'0').toStdString());
            // A missing row does not read back as an object. The list ends at the first gap, so a
            // hole among the rows also shows as too short a list.
            if (!row.is_object()) {
                break;
            }
            EXPECT_EQ(row["rank"], rank);
            ids.push_back(row["playerId"]);
        }
        return ids;
    }

    // Both the ranking job and "close-season" work on the season named here.
    static void SetCurrentSeason(int season) { Put("seasons", "current", {{"season", season}}); }
};

// By rating the order is 300, then the two at 120 with 5 matches before 8, then 10, which falls
// outside the top three. The player at 900 has no matches and must not appear.
TEST_F(RankingsTest, TheJobPublishesTheCurrentSeasonsTopPlayersInOrder) {
    const int season = 40;
    SetCurrentSeason(season);
    PutRecords(season, "standard",
               {{"p-low", 10, 4, 1, 1},
                {"p-high", 300, 9, 7, 5},
                {"p-tie-more", 120, 8, 6, 2},
                {"p-tie-fewer", 120, 5, 5, 4},
                {"p-none", 900, 0, 0, 0}});
    PutRecords(season, "variety", {{"v-one", 50, 1, 1, 1}});

    // The job may run while records are still being written. Row 3 holds p-tie-more only once
    // p-high and p-tie-fewer are counted too, so waiting for the row merely to exist would be too
    // weak.
    const auto rating =
        AwaitStored(Rows(season, "standard", "rating"), "00003",
                    [](const auto& row) { return row["playerId"] == "p-tie-more"; });
    ASSERT_TRUE(rating.has_value());
    // Equal ratings: fewer matches first; no player without a match; only the top 3.
    EXPECT_EQ(RankedIds(season, "standard", "rating"),
              (std::vector<std::string>{"p-high", "p-tie-fewer", "p-tie-more"}));
    const auto top = Stored(Rows(season, "standard", "rating"), "00001");
    // The whole document is compared, so an added or missing member fails as well as a wrong
    // value.
    EXPECT_EQ(top, Store::Json({{"rank", 1},
                                {"playerId", "p-high"},
                                {"playerName", "name of p-high"},
                                {"score", 300},
                                {"scoreName", "rating"},
                                {"gradeId", "3"},
                                {"isShinyName", true}}));
    // Wins are 7, 6 and 5, which puts p-tie-more ahead of p-tie-fewer, the reverse of the rating
    // order.
    EXPECT_EQ(RankedIds(season, "standard", "win"),
              (std::vector<std::string>{"p-high", "p-tie-more", "p-tie-fewer"}));
    // Ranked by longestStreak: 5, 4 and 2.
    EXPECT_EQ(RankedIds(season, "standard", "streak"),
              (std::vector<std::string>{"p-high", "p-tie-fewer", "p-tie-more"}));
    EXPECT_EQ(RankedIds(season, "variety", "rating"), (std::vector<std::string>{"v-one"}));

    // Counts 0, 1, 2 along the ids, which must be listed in the order of RankingRule::Rankings.
    int order = 0;
    for (const char* id : {"rating", "win", "streak"}) {
        const auto ranking = Stored(Rankings(season, "standard"), id);
        EXPECT_EQ(ranking["id"], id);
        EXPECT_EQ(ranking["type"], "standard");
        EXPECT_EQ(ranking["rankingBy"], id);
        EXPECT_EQ(ranking["order"], order++);
        EXPECT_EQ(ranking["season"], season);
    }
}

TEST_F(RankingsTest, RecomputeRankingsRewritesASeasonAndRemovesStaleRows) {
    const int season = 41;  // not the current season: only the command publishes it
    SetCurrentSeason(42);
    PutRecords(season, "standard",
               {{"r-a", 10, 1, 0, 0}, {"r-b", 20, 1, 1, 1}, {"r-c", 30, 1, 1, 1}});
    QString output;
    ASSERT_EQ(Admin({QStringLiteral("recompute-rankings"), QString::number(season)}, &output), 0);
    // The command reports ranked players, not published rows; with three players both are 3.
    EXPECT_TRUE(output.contains(QStringLiteral("standard 3 ranked"))) << output.toStdString();
    EXPECT_EQ(RankedIds(season, "standard", "rating"),
              (std::vector<std::string>{"r-c", "r-b", "r-a"}));

    // A fresh record has no matches, so r-c leaves the ranking although its document still exists.
    // With r-a raised to 50, the new order is r-a, r-b.
    Put(RecordCollection("standard", season), "r-c",
        Game::Common::SeasonRecords::Initial("r-c", "left", "standard", season));
    PutRecords(season, "standard", {{"r-a", 50, 2, 1, 1}});
    ASSERT_EQ(Admin({QStringLiteral("recompute-rankings"), QString::number(season)}), 0);
    EXPECT_EQ(RankedIds(season, "standard", "rating"), (std::vector<std::string>{"r-a", "r-b"}));
    // The first run put r-a in this row. The shorter second list must delete it, or r-a would be
    // shown twice.
    EXPECT_TRUE(Stored(Rows(season, "standard", "rating"), "00003").is_null());

    // A season that is not a number must end in a failing exit code.
    EXPECT_NE(Admin({QStringLiteral("recompute-rankings"), QStringLiteral("soon")}), 0);
}

TEST_F(RankingsTest, CloseSeasonWritesFinalRanksAndMovesTheSeasonOn) {
    const int season = 50;
    SetCurrentSeason(season);
    PutRecords(season, "standard",
               {{"c-1", 400, 3, 3, 3},
                {"c-2", 300, 3, 2, 2},
                {"c-3", 200, 3, 1, 1},
                {"c-4", 100, 3, 0, 0}});
    // c-idle has not played, so variety counts one participant and c-idle keeps a final rank of 0.
    PutRecords(season, "variety", {{"c-1", 10, 1, 0, 0}, {"c-idle", 0, 0, 0, 0}});
    // The job has published the season with the server's size, which closing keeps.
    ASSERT_TRUE(AwaitStored(Rankings(season, "variety"), "rating", [](const auto& ranking) {
                    return ranking["size"] == 3;
                }).has_value());

    QString output;
    ASSERT_EQ(Admin({QStringLiteral("close-season")}, &output), 0);
    EXPECT_TRUE(output.contains(QStringLiteral("season 50 closed"))) << output.toStdString();
    const std::vector<std::pair<std::string, int>> standard = {
        {"c-1", 1}, {"c-2", 2}, {"c-3", 3}, {"c-4", 4}};
    // All four players get a final rank, though only three rows are published. The rating check,
    // 400 for rank 1 down to 100 for rank 4, shows that closing leaves ratings alone.
    for (const auto& [player, rank] : standard) {
        const auto record = Stored(RecordCollection("standard", season), player);
        EXPECT_EQ(record["finalRank"], rank) << player;
        EXPECT_EQ(record["totalParticipant"], 4) << player;
        EXPECT_EQ(record["rating"], 500 - 100 * rank) << player;
    }
    EXPECT_EQ(Stored(RecordCollection("variety", season), "c-1")["finalRank"], 1);
    EXPECT_EQ(Stored(RecordCollection("variety", season), "c-1")["totalParticipant"], 1);
    EXPECT_EQ(Stored(RecordCollection("variety", season), "c-idle")["finalRank"], 0);
    EXPECT_EQ(Stored("seasons", "current")["season"], season + 1);
    // The final rankings stay readable; the top is the published size (3).
    EXPECT_EQ(RankedIds(season, "standard", "rating"),
              (std::vector<std::string>{"c-1", "c-2", "c-3"}));

    // A second run closes the next season, leaving this one as it was.
    ASSERT_EQ(Admin({QStringLiteral("close-season")}, &output), 0);
    EXPECT_TRUE(output.contains(QStringLiteral("season 51 closed"))) << output.toStdString();
    EXPECT_EQ(Stored("seasons", "current")["season"], season + 2);
    // Still the rank from the first run.
    EXPECT_EQ(Stored(RecordCollection("standard", season), "c-2")["finalRank"], 2);
}

// A server whose interval is a day: what it publishes comes from its start and from changed
// records, each a short delay later.
class RankingsSoonTest : public RankingsTest {
protected:
    // Hides the parent's set-up, so this suite runs on its own server. The interval is the highest
    // that ResultsSettings accepts; one millisecond more would fall back to the default of five
    // minutes, and the interval could then publish too.
    static void SetUpTestSuite() {
        StartServer(
            {{"externalChangesPollMs", 50},
             {"game", {{"results", {{"rankingIntervalMs", 86400000}, {"rankingDelayMs", 100}}}}}});
    }
};

TEST_F(RankingsSoonTest, RankingsFollowTheStartAndNewRecordsWithoutWaitingForTheInterval) {
    // Published at the start, though nobody has played yet: an empty ranking, not none.
    ASSERT_TRUE(AwaitStored(Rankings(4, "standard"), "rating", [](const auto& ranking) {
                    return ranking["rankingBy"] == "rating";
                }).has_value());
    // The ranking document exists, but it has no rows.
    EXPECT_TRUE(Stored(Rows(4, "standard", "rating"), "00001").is_null());

    PutRecords(4, "standard", {{"s-1", 30, 2, 1, 1}, {"s-2", 60, 2, 2, 2}});
    // s-1 is second only when s-2 has been counted as well; alone it would be in row 1.
    ASSERT_TRUE(AwaitStored(Rows(4, "standard", "rating"), "00002", [](const auto& row) {
                    return row["playerId"] == "s-1";
                }).has_value());
    EXPECT_EQ(RankedIds(4, "standard", "rating"), (std::vector<std::string>{"s-2", "s-1"}));
}

}  // namespace
}  // namespace Zelbar::Backend::Tests
