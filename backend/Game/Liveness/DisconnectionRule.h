#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace Zelbar::Backend::Game::Liveness {

// Who loses a match by disconnection. A player silent longer than the limit loses. When both
// are, the one silent longer loses; on equal silence, the player whose turn it is (the one the
// match was waiting for), else the first listed.
class DisconnectionRule {
public:
    struct Silence {
        std::string playerId;
        std::chrono::milliseconds duration;
    };

    // nullopt while nobody is past the limit.
    static std::optional<std::string> Loser(const std::vector<Silence>& silences,
                                            std::chrono::milliseconds limit,
                                            const std::string& turnPlayerId);
};

}  // namespace Zelbar::Backend::Game::Liveness
