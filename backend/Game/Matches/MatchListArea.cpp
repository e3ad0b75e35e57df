#include "Game/Matches/MatchListArea.h"

namespace Zelbar::Backend::Game::Matches {

MatchListArea::MatchListArea(GameContext& context) : _context(context) {}

}  // namespace Zelbar::Backend::Game::Matches
