#include "Game/Matchmaking/PairingPlanner.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>

namespace Zelbar::Backend::Game::Matchmaking {

namespace {
using Waiting = std::multimap<int, std::size_t>;

long long DistanceOf(int a, int b) {
    return a > b ? static_cast<long long>(a) - b : static_cast<long long>(b) - a;
}

// The waiting entry whose rating is closest to `rating`; the older one among equals.
std::optional<Waiting::iterator> Closest(Waiting& waiting, int rating) {
    if (waiting.empty()) {
        return std::nullopt;
    }
    auto above = waiting.lower_bound(rating);
    if (above == waiting.begin()) {
        return above;
    }
    auto below = std::prev(above);
    // The oldest of the equal ratings below.
    below = waiting.lower_bound(below->first);
    if (above == waiting.end()) {
        return below;
    }
    return DistanceOf(above->first, rating) < DistanceOf(below->first, rating) ? above : below;
}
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
    std::map<std::string, Waiting> groups;
    std::vector<std::optional<Waiting::iterator>> places(tickets.size());
    const auto groupOf = [&](const WaitingTicket& ticket) -> Waiting& {
        return groups[_sameVersionOnly ? ticket.version : std::string()];
    };
    for (std::size_t i = 0; i < tickets.size(); ++i) {
        places[i] = groupOf(tickets[i]).emplace(tickets[i].rating, i);
    }
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    for (std::size_t i = 0; i < tickets.size(); ++i) {
        if (!places[i]) {
            continue;  // taken by an older ticket
        }
        auto& waiting = groupOf(tickets[i]);
        waiting.erase(*places[i]);
        places[i].reset();
        // Every other waiting ticket is younger, so this one's waiting time decides.
        const auto closest = Closest(waiting, tickets[i].rating);
        if (closest && _rule.Allows(DistanceOf((*closest)->first, tickets[i].rating),
                                    tickets[i].waitedSeconds)) {
            const std::size_t partner = (*closest)->second;
            waiting.erase(*closest);
            places[partner].reset();
            pairs.emplace_back(i, partner);
        }
    }
    return pairs;
}

}  // namespace Zelbar::Backend::Game::Matchmaking
