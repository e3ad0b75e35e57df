#include "Game/Matchmaking/PairingPlanner.h"

#include <algorithm>
#include <map>

namespace Zelbar::Backend::Game::Matchmaking {

namespace {
long long DistanceOf(int a, int b) {
    return a > b ? static_cast<long long>(a) - b : static_cast<long long>(b) - a;
}

// The best pairing of the first k tickets in rating order: most pairs, then the smallest sum
// of rating distances.
struct Best {
    int pairs = 0;
    long long distances = 0;
    bool pairsLast = false;  // the (k-2, k-1) neighbours pair

    bool operator<(const Best& other) const {
        return pairs != other.pairs ? pairs < other.pairs : distances > other.distances;
    }
};
}  // namespace

bool RatingDistanceRule::Allows(long long distance, double waitedSeconds) const {
    if (waitedSeconds >= unlimitedAfterSeconds) {
        return true;
    }
    const double allowed = baseDistance + distancePerSecond * std::max(waitedSeconds, 0.0);
    return static_cast<double>(distance) <= allowed;
}

std::vector<std::pair<std::size_t, std::size_t>> PairingPlanner::Plan(
    const std::vector<WaitingTicket>& tickets) const {
    std::map<std::string, std::vector<std::size_t>> groups;
    for (std::size_t i = 0; i < tickets.size(); ++i) {
        groups[_sameVersionOnly ? tickets[i].version : std::string()].push_back(i);
    }
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    for (auto& [version, group] : groups) {
        PlanGroup(tickets, group, pairs);
    }
    // Older tickets' pairs first: the order in which their matches are made.
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

void PairingPlanner::PlanGroup(const std::vector<WaitingTicket>& tickets,
                               std::vector<std::size_t> group,
                               std::vector<std::pair<std::size_t, std::size_t>>& pairs) const {
    std::stable_sort(group.begin(), group.end(), [&](std::size_t a, std::size_t b) {
        return tickets[a].rating < tickets[b].rating;
    });
    // On a line, a best matching pairs neighbours only, so one sweep finds it.
    std::vector<Best> best(group.size() + 1);
    for (std::size_t k = 2; k <= group.size(); ++k) {
        best[k] = best[k - 1];
        best[k].pairsLast = false;
        const auto [older, younger] = std::minmax(group[k - 2], group[k - 1]);
        const auto distance = DistanceOf(tickets[older].rating, tickets[younger].rating);
        // Tickets are oldest first, so the older one has waited the longer.
        if (_rule.Allows(distance, tickets[older].waitedSeconds)) {
            const Best withPair{best[k - 2].pairs + 1, best[k - 2].distances + distance, true};
            if (best[k] < withPair) {
                best[k] = withPair;
            }
        }
    }
    for (std::size_t k = group.size(); k >= 2;) {
        if (best[k].pairsLast) {
            pairs.emplace_back(std::minmax(group[k - 2], group[k - 1]));
            k -= 2;
        } else {
            --k;
        }
    }
}

}  // namespace Zelbar::Backend::Game::Matchmaking
