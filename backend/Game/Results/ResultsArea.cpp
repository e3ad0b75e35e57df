#include "Game/Results/ResultsArea.h"

namespace Zelbar::Backend::Game::Results {

ResultsArea::ResultsArea(GameContext& context) : _context(context) {}

}  // namespace Zelbar::Backend::Game::Results
