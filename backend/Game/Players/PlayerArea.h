#pragma once

#include "Game/GameContext.h"

namespace Zelbar::Backend::Game::Players {

// Player profiles ("v1_playerLookupOrCreate", "v1_playerUpdateName") and saved solo matches.
class PlayerArea {
public:
    explicit PlayerArea(GameContext& context);

private:
    GameContext& _context;
};

}  // namespace Zelbar::Backend::Game::Players
