#include "Game/Matchmaking/MatchmakingArea.h"

namespace Zelbar::Backend::Game::Matchmaking {

MatchmakingArea::MatchmakingArea(GameContext& context) : _context(context) {}

}  // namespace Zelbar::Backend::Game::Matchmaking
