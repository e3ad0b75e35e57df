/*
 * Checks the choice of the loser with a table of two players' silences, covering the limit itself,
 * unequal silences and ties.
 */
#include "Game/Liveness/DisconnectionRule.h"

#include <gtest/gtest.h>

namespace Zelbar::Backend::Game::Liveness {
namespace {

using std::chrono::milliseconds;

TEST(DisconnectionRuleTest, ChoosesTheLoserAmongThoseSilentPastTheLimit) {
    struct Case {
        const char* label;
        milliseconds a;
        milliseconds b;
        const char* turn;
        std::optional<std::string> loser;
    };
    // The first two cases sit on either side of this limit: 1000 ms loses nothing, 1001 ms loses
    // the match.
    const milliseconds limit{1000};
    const std::vector<Case> cases = {
        {"both within the limit", milliseconds(1000), milliseconds(10), "a", std::nullopt},
        {"one past it", milliseconds(10), milliseconds(1001), "a", "b"},
        {"both past it, a longer", milliseconds(5000), milliseconds(2000), "b", "a"},
        {"both past it equally, b to move", milliseconds(3000), milliseconds(3000), "b", "b"},
        {"both past it equally, nobody to move", milliseconds(3000), milliseconds(3000), "", "a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Player a is listed first, which is why a loses the tie in which nobody is to move.
        EXPECT_EQ(DisconnectionRule::Loser({{"a", c.a}, {"b", c.b}}, limit, c.turn), c.loser);
    }
}

}  // namespace
}  // namespace Zelbar::Backend::Game::Liveness
