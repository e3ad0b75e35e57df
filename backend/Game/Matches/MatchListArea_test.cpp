/*
 * Checks the in-progress list from end to end: matches are written straight into the store, then a
 * player calls the function and the returned ids are compared in order. Matches that must be left
 * out sit beside the live ones, so filter, order and limit are tested by one call.
 */
#include <gtest/gtest.h>

#include "GameTest.h"
#include "MatchFixtures.h"

namespace Zelbar::Backend::Tests {
namespace {

constexpr int ListLimit = 3;

class MatchListAreaTest : public GameTest {
protected:
    // The limit is one less than the number of live matches the test stores, so the cut has
    // something to remove.
    static void SetUpTestSuite() { StartGame({{"matches", {{"inProgressLimit", ListLimit}}}}); }

    static void Put(const std::string& id, const Store::Json& match) {
        ASSERT_TRUE(MatchFixtures::Put(*server, "matches", id, match));
    }
};

TEST_F(MatchListAreaTest, ListsJoinedOpenMatchesNewestFirstAndBounded) {
    auto first = Player();
    auto second = Player();
    const auto live = [&](const std::string& startedAt, const std::string& type = "standard") {
        return MatchFixtures::OnlineMatch(first->Id(), second->Id(), startedAt, type);
    };
    Put("oldest", live("2024-05-01T10:00:00Z"));
    Put("newest", live("2024-05-01T10:04:00Z"));
    // Differs from its neighbours in type and in writing UTC as +00:00 instead of Z; it must still
    // sort between 10:04 and 10:01.
    Put("middle", live("2024-05-01T10:02:00+00:00", "variety"));
    Put("older", live("2024-05-01T10:01:00Z"));

    // Each of these is newer than every live one, so a wrong inclusion shows at the top.
    const std::string late = "2024-05-01T11:00:00Z";
    auto ended = live(late);
    ended["isEnded"] = true;
    ended["endedAt"] = MatchFixtures::Timestamp(late);
    Put("ended", ended);
    auto decided = live(late);
    decided["winner"] = first->Id();
    Put("decided", decided);
    auto repeated = live(late);
    repeated["isRepetition"] = true;
    Put("repeated", repeated);
    auto invalid = live(late);
    invalid["isInvalid"] = true;
    Put("invalid", invalid);
    // The next two cases cover both ways a match can lack a second player: no entry at all, and an
    // entry that has not joined.
    auto alone = live(late);
    alone["players"].erase(second->Id());
    Put("alone", alone);
    auto waiting = live(late);
    waiting["players"][second->Id()]["isJoined"] = false;
    Put("waiting", waiting);
    Put("practice", live(late, "practice"));
    Put("room", live(late, "room"));

    const auto result = first->Call("v1_matchesGetMatchesInProgress");
    ASSERT_TRUE(result.ok) << result.message;
    ASSERT_TRUE(result.data.is_array());
    std::vector<std::string> ids;
    for (const auto& match : result.data) {
        ids.push_back(match["id"]);
        EXPECT_EQ(match["players"].size(), 2U);
        EXPECT_EQ(match["players"][first->Id()]["name"], "First");
        EXPECT_EQ(match["turnCount"], 1);
        EXPECT_TRUE(match.contains("spectators"));
    }
    // "oldest" is live too but comes fourth, past the limit of 3.
    EXPECT_EQ(ids, (std::vector<std::string>{"newest", "middle", "older"}));
}

}  // namespace
}  // namespace Zelbar::Backend::Tests
