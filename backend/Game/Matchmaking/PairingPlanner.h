#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace Zelbar::Backend::Game::Matchmaking {

struct WaitingTicket {
    std::string playerId;
    int rating = 0;
    std::string version;
    double waitedSeconds = 0;
};

// How far apart two ratings may be: the allowance widens with the time the longer-waiting
// ticket has waited, so that nobody waits for ever.
struct RatingDistanceRule {
    int baseDistance = 100;
    int distancePerSecond = 20;
    int unlimitedAfterSeconds = 30;

    bool Allows(long long distance, double waitedSeconds) const;
};

// Decides the pairs of one pool. Among the tickets of one version (when required), in rating
// order, it takes the most pairs of neighbours that the rule allows (for the older ticket's
// wait), and of those the closest ratings. O(n log n). Letting each ticket in turn take its
// nearest rating instead strands a few far-apart players when a crowd arrives at once.
class PairingPlanner {
public:
    PairingPlanner(RatingDistanceRule rule, bool sameVersionOnly)
        : _rule(rule), _sameVersionOnly(sameVersionOnly) {}

    // tickets oldest first; each pair's older ticket first.
    std::vector<std::pair<std::size_t, std::size_t>> Plan(
        const std::vector<WaitingTicket>& tickets) const;

private:
    void PlanGroup(const std::vector<WaitingTicket>& tickets, std::vector<std::size_t> group,
                   std::vector<std::pair<std::size_t, std::size_t>>& pairs) const;

    RatingDistanceRule _rule;
    bool _sameVersionOnly;
};

}  // namespace Zelbar::Backend::Game::Matchmaking
