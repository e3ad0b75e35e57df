#pragma once

#include <string>
#include <vector>

namespace Zelbar::Backend::Game::Matchmaking {

// One pool per rated match type and season ("standard-4"); a pool's tickets are at
// "matchTicketPools/<pool id>/matchTickets/<player id>".
class TicketPools {
public:
    static const std::vector<std::string>& Types();
    static bool IsType(const std::string& type);
    static std::string PoolId(const std::string& type, int season);
    static std::string Collection(const std::string& poolId);
};

}  // namespace Zelbar::Backend::Game::Matchmaking
