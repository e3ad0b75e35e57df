#pragma once

#include <vector>

#include "Access/AccessRule.h"
#include "Game/GameContext.h"

namespace Zelbar::Backend::Game::Rules {

// What clients may read and write of the game's collections; whatever is not allowed is denied.
class GameAccessRules {
public:
    static void RegisterInto(GameContext& context);

private:
    static const std::vector<Access::AccessRule>& ReadRules();
    static void AddWriteValidators(GameContext& context);
};

}  // namespace Zelbar::Backend::Game::Rules
