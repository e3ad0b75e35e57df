#pragma once

#include <vector>

#include "Access/AccessRule.h"
#include "Game/GameContext.h"
#include "Game/Turns/TurnClock.h"

namespace Zelbar::Backend::Game::Rules {

// What clients may read and write of the game's collections; whatever is not allowed is denied.
class GameAccessRules {
public:
    static void RegisterInto(GameContext& context, const Turns::TurnClock& clock);

private:
    static const std::vector<Access::AccessRule>& ReadRules();
    static void AddWriteValidators(GameContext& context, const Turns::TurnClock& clock);
};

}  // namespace Zelbar::Backend::Game::Rules
