/*
 * Numbers the moves of the 30 squares consecutively and translates between an action index and its
 * squares. Squares are built row by row, each starting at the index after its predecessor's last.
 * Lookup by index scans for the owning square and relies on that ascending order, while lookup by
 * square computes the slot directly.
 */
#include "Learning/AgentActionsEntity.h"

#include <string>

#include "Common/Errors.h"

namespace Zelbar::Learning {

using Zelbar::Common::InvalidOperationError;

namespace {

constexpr int Width = AgentActionEntity::BoardWidth;

// Each square's range starts right after the previous square's.
std::vector<AgentActionEntity> BuildActions() {
    std::vector<AgentActionEntity> actions;
    actions.reserve(AgentActionsEntity::NumPositions);
    int next = 0;
    for (int p = 0; p < AgentActionsEntity::NumPositions; ++p) {
        actions.emplace_back(p % Width, p / Width, next);
        next = actions.back().MaxActionIndex + 1;
    }
    return actions;
}

// Read off a freshly built table, so these limits follow the ranges by construction.
std::array<int, AgentActionsEntity::NumPositions> BuildMaxActionIndices() {
    std::array<int, AgentActionsEntity::NumPositions> indices{};
    const auto actions = BuildActions();
    for (std::size_t p = 0; p < actions.size(); ++p) {
        indices[p] = actions[p].MaxActionIndex;
    }
    return indices;
}

}  // namespace

const std::array<int, AgentActionEntity::BoardWidth* AgentActionEntity::BoardDepth>
    AgentActionEntity::MaxActionIndices = BuildMaxActionIndices();

AgentActionsEntity::AgentActionsEntity() : Actions(BuildActions()) {}

int AgentActionsEntity::GetActionIndex(int fromPositionX, int fromPositionZ, int toPositionX,
                                       int toPositionZ, bool isOnGoal) const {
    // Must precede the slot arithmetic: (5, 0) would otherwise yield slot 5, which is square (0,
    // 1).
    if (fromPositionX < 0 || fromPositionX >= Width || fromPositionZ < 0 ||
        fromPositionZ >= AgentActionEntity::BoardDepth) {
        throw InvalidOperationError("Invalid positions");
    }
    return Actions[static_cast<std::size_t>(fromPositionX + Width * fromPositionZ)].GetActionIndex(
        toPositionX, toPositionZ, isOnGoal);
}

const AgentActionEntity& AgentActionsEntity::GetAgentActionEntity(int actionIndex) const {
    if (actionIndex >= 0) {
        for (const auto& entity : Actions) {
            // Maxima ascend, so the first one reaching the index marks its owner: index 5 passes
            // square 0 (maximum 3) and stops at square 1 (maximum 9).
            if (entity.MaxActionIndex >= actionIndex) {
                return entity;
            }
        }
    }
    throw InvalidOperationError("Invalid actionIndex: " + std::to_string(actionIndex));
}

const AgentActionPosition& AgentActionsEntity::GetPositionTo(int actionIndex) const {
    return GetAgentActionEntity(actionIndex).GetPositionTo(actionIndex);
}

}  // namespace Zelbar::Learning
