/*
 * Picks the loser in one pass over the silences, keeping the worst one past the limit so far.
 */
#include "Game/Liveness/DisconnectionRule.h"

namespace Zelbar::Backend::Game::Liveness {

namespace {
bool LosesAgainst(const DisconnectionRule::Silence& candidate,
                  const DisconnectionRule::Silence& current, const std::string& turnPlayerId) {
    if (candidate.duration != current.duration) {
        return candidate.duration > current.duration;
    }
    // On equal silence the later candidate takes over only if it is to move; otherwise the earlier
    // one stands, which makes the first listed lose when neither is.
    return candidate.playerId == turnPlayerId;
}
}  // namespace

std::optional<std::string> DisconnectionRule::Loser(const std::vector<Silence>& silences,
                                                    std::chrono::milliseconds limit,
                                                    const std::string& turnPlayerId) {
    const Silence* loser = nullptr;
    for (const auto& silence : silences) {
        // Silence of exactly the limit is still allowed: with 1000 ms, 1000 passes and 1001 does
        // not.
        if (silence.duration <= limit) {
            continue;
        }
        if (loser == nullptr || LosesAgainst(silence, *loser, turnPlayerId)) {
            loser = &silence;
        }
    }
    return loser ? std::optional(loser->playerId) : std::nullopt;
}

}  // namespace Zelbar::Backend::Game::Liveness
