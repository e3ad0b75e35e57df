/*
 * Mirrors a square through the board's centre: on a 5 x 6 board (1, 4) becomes (3, 1).
 */
#include "Learning/AgentActionPosition.h"

#include <cstdlib>

namespace Zelbar::Learning {

AgentActionPosition AgentActionPosition::GetInvertedPosition(int width, int depth) const {
    return AgentActionPosition{std::abs(PositionX - width + 1), std::abs(PositionZ - depth + 1),
                               IsOnGoal};
}

}  // namespace Zelbar::Learning
