#pragma once

#include <vector>

#include "Learning/AgentActionEntity.h"

namespace Zelbar::Learning {

// The network's discrete action space on the 5x6 board: every square's moves and goal entry.
class AgentActionsEntity {
public:
    static constexpr int NumActionIndices = 188;
    static constexpr int NumPositions = 30;

    AgentActionsEntity();

    // Indexed by square p = column + 5 * row.
    std::vector<AgentActionEntity> Actions;

    // Throws InvalidOperationError "Invalid positions" for a square off the board or a
    // destination the square does not list.
    int GetActionIndex(int fromPositionX, int fromPositionZ, int toPositionX, int toPositionZ,
                       bool isOnGoal) const;
    // Throws InvalidOperationError "Invalid actionIndex: n" outside 0 .. 187.
    const AgentActionEntity& GetAgentActionEntity(int actionIndex) const;
    const AgentActionPosition& GetPositionTo(int actionIndex) const;
};

}  // namespace Zelbar::Learning
