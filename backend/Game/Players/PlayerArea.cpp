#include "Game/Players/PlayerArea.h"

namespace Zelbar::Backend::Game::Players {

PlayerArea::PlayerArea(GameContext& context) : _context(context) {}

}  // namespace Zelbar::Backend::Game::Players
