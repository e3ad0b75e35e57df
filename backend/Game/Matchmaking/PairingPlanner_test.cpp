/*
 * Checks the distance rule by itself and then the planner's choices on small hand-made pools and
 * on two generated pools of 1000 tickets. Expected pairs are indices into the list given to Plan,
 * older ticket first, so the tests list their tickets in order of falling wait.
 */
#include "Game/Matchmaking/PairingPlanner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace Zelbar::Backend::Game::Matchmaking {
namespace {

using Pairs = std::vector<std::pair<std::size_t, std::size_t>>;

// Below 30 s of waiting the reach is 100 + 20 * seconds; from 30 s on there is no limit.
const RatingDistanceRule Rule{100, 20, 30};

std::vector<WaitingTicket> Tickets(const std::vector<std::pair<int, double>>& ratingsAndWaits,
                                   const std::string& version = "1.0") {
    std::vector<WaitingTicket> tickets;
    for (const auto& [rating, waited] : ratingsAndWaits) {
        // The id repeats the index, so "p2" is the ticket that the expected pairs call 2.
        tickets.push_back({"p" + std::to_string(tickets.size()), rating, version, waited});
    }
    return tickets;
}

TEST(RatingDistanceRuleTest, TheAllowanceWidensWithWaitingAndEndsUnlimited) {
    struct Case {
        long long distance;
        double waited;
        bool allowed;
    };
    // After 10 s the reach is 100 + 20 * 10 = 300, so 300 passes and 301 fails. At 29.9 s it is
    // still only 698.
    for (const auto& c : std::vector<Case>{{100, 0, true},
                                           {101, 0, false},
                                           {300, 10, true},
                                           {301, 10, false},
                                           {1000000, 29.9, false},
                                           {1000000, 30, true}}) {
        EXPECT_EQ(Rule.Allows(c.distance, c.waited), c.allowed)
            << c.distance << " after " << c.waited << " s";
    }
}

TEST(PairingPlannerTest, TheClosestRatingsWithinReachPair) {
    // In rating order the tickets stand p0, p2, p1, p3. While p1 and p3 cannot pair, only one pair
    // fits, and the 40 between p0 and p2 beats the 50 between p2 and p1.
    const PairingPlanner planner(Rule, true);
    // p2 (1040) is closer to p0 than p1 (1090) is. p1 and p3 are 150 apart, more
    // than p1's reach after 1 s.
    EXPECT_EQ(planner.Plan(Tickets({{1000, 5}, {1090, 1}, {1040, 1}, {1240, 0}})), (Pairs{{0, 2}}));
    // After 7 s p1 reaches p3 as well.
    EXPECT_EQ(planner.Plan(Tickets({{1000, 8}, {1090, 7}, {1040, 3}, {1240, 0}})),
              (Pairs{{0, 2}, {1, 3}}));
}

TEST(PairingPlannerTest, FarRatingsWaitUntilTheReachHasWidened) {
    const PairingPlanner planner(Rule, true);
    // A wait of 1 s reaches 120, short of 500. After 20 s the reach is exactly 500, and the bound
    // is inclusive.
    EXPECT_TRUE(planner.Plan(Tickets({{0, 1}, {500, 0}})).empty());
    EXPECT_EQ(planner.Plan(Tickets({{0, 20}, {500, 0}})), (Pairs{{0, 1}}));
    EXPECT_EQ(planner.Plan(Tickets({{0, 30}, {100000, 0}})), (Pairs{{0, 1}}));
}

TEST(PairingPlannerTest, EqualRatingsPairInArrivalOrderAndNobodyTwice) {
    const PairingPlanner planner(Rule, true);
    // With all distances 0 many pairings tie. The planner replaces a result only by a strictly
    // better one, so the youngest ticket is the one left over.
    EXPECT_EQ(planner.Plan(Tickets({{500, 3}, {500, 2}, {500, 1}, {500, 0}, {500, 0}})),
              (Pairs{{0, 1}, {2, 3}}));
    EXPECT_TRUE(planner.Plan(Tickets({{500, 3}})).empty());
    EXPECT_TRUE(planner.Plan({}).empty());
}

TEST(PairingPlannerTest, DifferentVersionsPairOnlyWhenAllowed) {
    auto tickets = Tickets({{1000, 1}, {1000, 0}});
    tickets[1].version = "1.1";
    EXPECT_TRUE(PairingPlanner(Rule, true).Plan(tickets).empty());
    EXPECT_EQ(PairingPlanner(Rule, false).Plan(tickets), (Pairs{{0, 1}}));
}

TEST(PairingPlannerTest, AThousandSpreadTicketsAllPairWhenEveryoneHasWaitedLongEnough) {
    std::vector<std::pair<int, double>> spread;
    for (int i = 0; i < 1000; ++i) {
        // 7919 shares no factor with 3000, so the 1000 ratings are all different; a 31 s wait
        // lifts the distance limit.
        spread.emplace_back((i * 7919) % 3000, 31.0);
    }
    const auto pairs = PairingPlanner(Rule, true).Plan(Tickets(spread));
    EXPECT_EQ(pairs.size(), 500U);
    std::vector<int> seen(1000, 0);
    for (const auto& [a, b] : pairs) {
        ++seen[a];
        ++seen[b];
    }
    // The number of pairs alone would not show a ticket used twice, so each index must occur
    // exactly once.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), 1000);
}

TEST(PairingPlannerTest, ACrowdArrivingTogetherWithSpreadRatingsPairsAtOnceAndClose) {
    std::vector<std::pair<int, double>> crowd;
    for (int i = 0; i < 1000; ++i) {
        // Nobody has waited yet, so each pair has to fit within the base distance of 100.
        crowd.emplace_back((i * 7919) % 3001, 0.0);
    }
    const auto tickets = Tickets(crowd);
    const auto pairs = PairingPlanner(Rule, true).Plan(tickets);
    EXPECT_EQ(pairs.size(), 500U);
    for (const auto& [a, b] : pairs) {
        EXPECT_LT(a, b);
        EXPECT_LE(std::abs(tickets[a].rating - tickets[b].rating), Rule.baseDistance);
    }
}

}  // namespace
}  // namespace Zelbar::Backend::Game::Matchmaking
