/*
 * Checks the paths reported for a changed match document, one variation at a time against a common
 * starting document. Each case spells out the full document after the write, so the only
 * differences are the ones its name mentions. Cases that keep all values but add a null, change 1
 * to 1.0 or swap members show that stored text is compared, not meaning.
 */
#include "Game/Rules/MatchChanges.h"

#include <gtest/gtest.h>

namespace Zelbar::Backend::Game::Rules {
namespace {

// The order of members matters here: two cases below hold the same values and differ only in the
// order of t1 and t2 or of p1 and p2.
const Store::Json Before = Store::Json::parse(R"({
    "turnCount": 1, "winner": null,
    "players": {"p1": {"timeLeft": 60, "isJoined": true}, "p2": {"timeLeft": 60}},
    "tokens": {"t1": {"x": 0}, "t2": {"x": 1}}})");

TEST(MatchChangesTest, NamesEveryChangeOfStoredTextAsAPath) {
    const struct {
        const char* name;
        const char* after;
        // A set, so the order in which a case lists its paths does not matter. One path may have
        // several names: {"players", "p1", "timeLeft"} is a single nested field, while
        // {"players.p1.timeLeft"} is one top-level member with dots in its name.
        FieldPaths changes;
    } cases[] = {
        {"nothing",
         R"({"turnCount": 1, "winner": null,
            "players": {"p1": {"timeLeft": 60, "isJoined": true}, "p2": {"timeLeft": 60}},
            "tokens": {"t1": {"x": 0}, "t2": {"x": 1}}})",
         {}},
        {"a member whose name holds dots is no nested field",
         R"({"turnCount": 1, "winner": null,
            "players": {"p1": {"timeLeft": 60, "isJoined": true}, "p2": {"timeLeft": 60}},
            "tokens": {"t1": {"x": 0}, "t2": {"x": 1}}, "players.p1.timeLeft": 5})",
         {{"players.p1.timeLeft"}}},
        {"a nested member",
         R"({"turnCount": 1, "winner": null,
            "players": {"p1": {"timeLeft": 55, "isJoined": true}, "p2": {"timeLeft": 60}},
            "tokens": {"t1": {"x": 0}, "t2": {"x": 1}}})",
         {{"players", "p1", "timeLeft"}}},
        {"a null member added to an entry",
         R"({"turnCount": 1, "winner": null,
            "players": {"p1": {"timeLeft": 60, "isJoined": true}, "p2": {"timeLeft": 60, "n": null}},
            "tokens": {"t1": {"x": 0}, "t2": {"x": 1}}})",
         {{"players", "p2"}, {"players", "p2", "n"}}},
        {"a null member taken away, one added, a number as a float",
         R"({"turnCount": 1.0,
            "players": {"p1": {"timeLeft": 60, "isJoined": true}, "p2": {"timeLeft": 60}},
            "tokens": {"t1": {"x": 0}, "t2": {"x": 1}}, "pad": null})",
         {{"turnCount"}, {"winner"}, {"pad"}}},
        {"reordered tokens",
         R"({"turnCount": 1, "winner": null,
            "players": {"p1": {"timeLeft": 60, "isJoined": true}, "p2": {"timeLeft": 60}},
            "tokens": {"t2": {"x": 1}, "t1": {"x": 0}}})",
         {{"tokens"}}},
        {"reordered players",
         R"({"turnCount": 1, "winner": null,
            "players": {"p2": {"timeLeft": 60}, "p1": {"timeLeft": 60, "isJoined": true}},
            "tokens": {"t1": {"x": 0}, "t2": {"x": 1}}})",
         {{"players"}}},
    };
    for (const auto& c : cases) {
        // Adds the case name to a failure, since all cases share one EXPECT line.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MatchChanges::Between(Before, Store::Json::parse(c.after)), c.changes);
    }
}

}  // namespace
}  // namespace Zelbar::Backend::Game::Rules
