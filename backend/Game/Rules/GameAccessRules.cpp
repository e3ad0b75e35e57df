#include "Game/Rules/GameAccessRules.h"

namespace Zelbar::Backend::Game::Rules {

void GameAccessRules::RegisterInto(GameContext&) {}

}  // namespace Zelbar::Backend::Game::Rules
