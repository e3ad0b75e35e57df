#pragma once

#include "Game/GameContext.h"

namespace Zelbar::Backend::Game::Liveness {

// Signs of life of the players of a match ("v2_updateConnectionCheck") and the job that ends silent
// matches.
class LivenessArea {
public:
    explicit LivenessArea(GameContext& context);

private:
    GameContext& _context;
};

}  // namespace Zelbar::Backend::Game::Liveness
