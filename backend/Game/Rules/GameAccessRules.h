#pragma once

#include "Game/GameContext.h"

namespace Zelbar::Backend::Game::Rules {

// What clients may read and write of the game's collections; whatever is not allowed is denied.
class GameAccessRules {
public:
    static void RegisterInto(GameContext& context);
};

}  // namespace Zelbar::Backend::Game::Rules
