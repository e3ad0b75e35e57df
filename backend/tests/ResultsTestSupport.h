#pragma once

// Test-only helpers for the results suites (included by *_test.cpp files only).

#include <functional>
#include <optional>
#include <string>

#include "GameTest.h"
#include "MatchFixtures.h"

namespace Zelbar::Backend::Tests {

// A server whose results settings are short enough for tests, with fixtures written by the
// operator's admin command and the stored state read back the same way (clients may not read
// matches or records).
class ResultsTest : public GameTest {
protected:
    static void StartResults() {
        StartServer({{"externalChangesPollMs", 50},
                     {"game", {{"results", {{"rankingIntervalMs", 200}, {"rankingSize", 3}}}}}});
    }

    // A match between the two ids under way, both having moved (a loser who never moved
    // gets an aborted match, which changes no rating).
    static Store::Json NewMatch(const std::string& first, const std::string& second,
                                const std::string& type = "standard") {
        auto match = MatchFixtures::OnlineMatch(first, second, "2024-05-01T10:00:00Z", type);
        int turn = 1;
        for (const auto& id : {first, second}) {
            match["players"][id]["name"] = "name of " + id;
            match["players"][id]["currentGradeId"] = "0";
            match["records"].push_back(MoveRecord(id, ++turn));
        }
        match["turnCount"] = 7;
        return match;
    }

    // A record of a move by the player, as far as the results read it.
    static Store::Json MoveRecord(const std::string& playerId, int turn) {
        const Store::Json token = {{"id", playerId + "-0"}, {"playerId", playerId}};
        return {{"turn", turn},
                {"tokenTo", token},
                {"tokenFrom", token},
                {"timeLeft", 100.0},
                {"positionsHash", "0"}};
    }

    // As the winning move leaves it.
    static Store::Json Won(Store::Json match, const std::string& winner, bool perfect = false) {
        match["winner"] = winner;
        match["isPerfectGame"] = perfect;
        return match;
    }

    static Store::Json Drawn(Store::Json match) {
        match["isRepetition"] = true;
        return match;
    }

    static std::string RecordCollection(const std::string& type = "standard", int season = 4) {
        return "recordSeasons/" + std::to_string(season) + "/recordTypes/" + type + "/records";
    }

    static void Put(const std::string& collection, const std::string& id, const Store::Json& data) {
        ASSERT_TRUE(MatchFixtures::Put(*server, collection, id, data));
    }

    static int Admin(const QStringList& words, QString* output = nullptr) {
        return server->RunAdmin(words, output);
    }

    // The stored document; null when it does not exist.
    static Store::Json Stored(const std::string& collection, const std::string& id) {
        return MatchFixtures::Stored(*server, collection, id);
    }

    static std::optional<Store::Json> AwaitStored(
        const std::string& collection, const std::string& id,
        const std::function<bool(const Store::Json&)>& holds, int patienceMs = 20000) {
        return MatchFixtures::AwaitStored(*server, collection, id, holds, patienceMs);
    }

    static bool IsEnded(const Store::Json& match) {
        return match.value("isEnded", false) && match.contains("endedAt") &&
               match["endedAt"].is_object();
    }

    // Reports the end as the deciding client does and waits for the close.
    static Store::Json EndAndAwait(const std::string& id, const Store::Json& winner) {
        Put("endedMatches", id, {{"id", id}, {"winner", winner}});
        const auto closed = AwaitStored("matches", id, IsEnded);
        EXPECT_TRUE(closed.has_value()) << "match " << id << " was not closed";
        return closed.value_or(Store::Json());
    }

    // Ids unique across the tests of one server.
    static std::string UniqueId(const std::string& stem) {
        static int next = 0;
        return stem + "-" + std::to_string(++next) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name();
    }
};

}  // namespace Zelbar::Backend::Tests
