#pragma once

#include <array>
#include <vector>

#include "Learning/AgentActionPosition.h"

namespace Zelbar::Learning {

// The actions of one square: a contiguous range of action numbers, one per destination.
class AgentActionEntity {
public:
    static constexpr int BoardWidth = 5;
    static constexpr int BoardDepth = 6;

    static constexpr int LeftFrontCornerPositionIndex = 0;
    static constexpr int RightFrontCornerPositionIndex = 4;
    static constexpr int LeftBackCornerPositionIndex = 25;
    static constexpr int RightBackCornerPositionIndex = 29;
    static constexpr std::array<int, 4> CornerPositionIndices = {0, 4, 25, 29};
    static constexpr std::array<int, 3> FrontGoalSidePositionIndices = {1, 2, 3};
    static constexpr std::array<int, 3> BackGoalSidePositionIndices = {26, 27, 28};
    static constexpr std::array<int, 4> LeftSidePositionIndices = {5, 10, 15, 20};
    static constexpr std::array<int, 4> RightSidePositionIndices = {9, 14, 19, 24};
    // The last action number of each square, derived from the table's construction.
    static const std::array<int, BoardWidth * BoardDepth> MaxActionIndices;

    // Neighbours inside the board row by row (smaller row first, then smaller column), then the
    // goal entry for squares of the first and last rows.
    AgentActionEntity(int positionX, int positionZ, int minActionIndex);

    int MinActionIndex;
    int MaxActionIndex;
    AgentActionPosition PositionFrom;
    std::vector<AgentActionPosition> PositionToList;

    // Throws InvalidOperationError "Invalid positions" for a destination this square lacks.
    int GetActionIndex(int toPositionX, int toPositionZ, bool isOnGoal) const;
    // Throws InvalidOperationError "Invalid actionIndex: n" outside this square's range.
    const AgentActionPosition& GetPositionTo(int actionIndex) const;
};

}  // namespace Zelbar::Learning
