#pragma once

#include "Game/GameContext.h"

namespace Zelbar::Backend::Game::Matchmaking {

// Matchmaking tickets ("v5_createTicket") and the pairing job.
class MatchmakingArea {
public:
    explicit MatchmakingArea(GameContext& context);

private:
    GameContext& _context;
};

}  // namespace Zelbar::Backend::Game::Matchmaking
