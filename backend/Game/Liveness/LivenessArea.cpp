#include "Game/Liveness/LivenessArea.h"

namespace Zelbar::Backend::Game::Liveness {

LivenessArea::LivenessArea(GameContext& context) : _context(context) {}

}  // namespace Zelbar::Backend::Game::Liveness
