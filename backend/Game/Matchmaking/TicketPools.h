#pragma once

#include <string>
#include <vector>

#include "Store/Json.h"

namespace Zelbar::Backend::Game::Matchmaking {

// One pool per rated match type and season ("standard-4"); a pool's tickets are at
// "matchTicketPools/<pool id>/matchTickets/<player id>".
class TicketPools {
public:
    static const std::vector<std::string>& Types();
    static bool IsType(const std::string& type);
    static std::string PoolId(const std::string& type, int season);
    static std::string Collection(const std::string& poolId);
    // Not paired yet. Members of other types (an operator's repair gone wrong) leave a ticket
    // out of a pass instead of failing the pass for the whole pool.
    static bool IsWaiting(const Store::Json& ticket);
};

}  // namespace Zelbar::Backend::Game::Matchmaking
