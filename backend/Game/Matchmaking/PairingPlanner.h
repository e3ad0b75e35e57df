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

// Decides the pairs of one pool in O(n log n): oldest ticket first, each takes the waiting
// ticket of the closest rating (of the same version, when required) if the rule allows it.
class PairingPlanner {
public:
    PairingPlanner(RatingDistanceRule rule, bool sameVersionOnly)
        : _rule(rule), _sameVersionOnly(sameVersionOnly) {}

    // tickets oldest first; each pair's older ticket first.
    std::vector<std::pair<std::size_t, std::size_t>> Plan(
        const std::vector<WaitingTicket>& tickets) const;

private:
    RatingDistanceRule _rule;
    bool _sameVersionOnly;
};

}  // namespace Zelbar::Backend::Game::Matchmaking
