#pragma once

namespace Zelbar::Learning {

// A square of the network's action table, or the goal entered from it.
struct AgentActionPosition {
    int PositionX = 0;
    int PositionZ = 0;
    bool IsOnGoal = false;

    // The same square seen from the other side of a width x depth board.
    AgentActionPosition GetInvertedPosition(int width, int depth) const;

    bool operator==(const AgentActionPosition&) const = default;
};

}  // namespace Zelbar::Learning
