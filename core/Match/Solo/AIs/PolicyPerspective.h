#pragma once

#include <tuple>
#include <vector>

#include "Learning/AgentActionPosition.h"
#include "Learning/TokensInfoEntity.h"
#include "Learning/VectorSensor.h"

namespace Zelbar::Match::Solo::AIs {

class AIable;

// The board as the policy network sees it, shared by the Normal opponent and self-play: the
// network always plays from row 0, so a side playing from the last row (inverse) gets every
// square mirrored and its own tokens numbered 0 .. 4.
class PolicyPerspective {
public:
    // (x, y, z) of an observation cell. Throws InvalidOperationError "Invalid index" outside
    // 0 .. 89.
    static std::tuple<int, int, int> GetPosition(int positionIndex, bool isInverse);
    // 90 one-hot groups of 11: the token number at each cell, 10 for an empty level.
    static void CollectObservations(const Learning::TokensInfoEntity& position, bool isInverse,
                                    Learning::VectorSensor& sensor);
    // The side's goal entries when it has any, else every square move of its uncovered tokens;
    // the side is the AI's own for isAI, else the other one.
    static std::vector<int> LegalActions(const AIable& ai,
                                         const Learning::TokensInfoEntity& position, bool isAI,
                                         bool isInverse);
    static Learning::AgentActionPosition AsNetworkSees(const Learning::AgentActionPosition& square,
                                                       bool isInverse);
};

}  // namespace Zelbar::Match::Solo::AIs
