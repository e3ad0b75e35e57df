/*
 * Lists the destinations of one board square and maps them to consecutive action numbers. The
 * constructor fixes the list, and a destination's place in it plus MinActionIndex is its action
 * number. GetActionIndex and GetPositionTo convert in opposite directions, so the list must not be
 * reordered.
 */
#include "Learning/AgentActionEntity.h"

#include <algorithm>
#include <string>

#include "Common/Errors.h"

namespace Zelbar::Learning {

using Zelbar::Common::InvalidOperationError;

AgentActionEntity::AgentActionEntity(int positionX, int positionZ, int minActionIndex)
    : MinActionIndex(minActionIndex), PositionFrom{positionX, positionZ, false} {
    // Square (0,0) with a minimum of 0 gets (1,0), (0,1) and (1,1) as actions 0 to 2, then its
    // goal entry as 3.
    for (int z = positionZ - 1; z <= positionZ + 1; ++z) {
        for (int x = positionX - 1; x <= positionX + 1; ++x) {
            const bool inside = x >= 0 && x < BoardWidth && z >= 0 && z < BoardDepth;
            if (inside && !(x == positionX && z == positionZ)) {
                PositionToList.push_back(AgentActionPosition{x, z, false});
            }
        }
    }
    // The goal entry repeats the square's own coordinates and differs from a move by its flag.
    if (positionZ == 0 || positionZ == BoardDepth - 1) {
        PositionToList.push_back(AgentActionPosition{positionX, positionZ, true});
    }
    MaxActionIndex = MinActionIndex + static_cast<int>(PositionToList.size()) - 1;
}

// For a goal the target coordinates are ignored, and the square's own are used.
int AgentActionEntity::GetActionIndex(int toPositionX, int toPositionZ, bool isOnGoal) const {
    // Only squares of the first and last rows own a goal action; the others must not hand out
    // their last square move for it.
    const AgentActionPosition wanted =
        isOnGoal ? AgentActionPosition{PositionFrom.PositionX, PositionFrom.PositionZ, true}
                 : AgentActionPosition{toPositionX, toPositionZ, false};
    const auto it = std::find(PositionToList.begin(), PositionToList.end(), wanted);
    if (it == PositionToList.end()) {
        throw InvalidOperationError("Invalid positions");
    }
    return MinActionIndex + static_cast<int>(it - PositionToList.begin());
}

const AgentActionPosition& AgentActionEntity::GetPositionTo(int actionIndex) const {
    if (actionIndex < MinActionIndex || actionIndex > MaxActionIndex) {
        throw InvalidOperationError("Invalid actionIndex: " + std::to_string(actionIndex));
    }
    return PositionToList[static_cast<std::size_t>(actionIndex - MinActionIndex)];
}

}  // namespace Zelbar::Learning
