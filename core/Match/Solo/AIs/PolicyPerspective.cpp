#include "Match/Solo/AIs/PolicyPerspective.h"

#include "Common/Errors.h"
#include "Learning/ZelbarAgent.h"
#include "Match/Solo/AIs/AIable.h"

namespace Zelbar::Match::Solo::AIs {

using Learning::AgentActionEntity;
using Learning::AgentActionPosition;
using Learning::TokensInfoEntity;
using Learning::VectorSensor;
using Learning::ZelbarAgent;

namespace {

constexpr int NetworkWidth = AgentActionEntity::BoardWidth;
constexpr int NetworkDepth = AgentActionEntity::BoardDepth;
constexpr int CellsPerRow = NetworkWidth * 3;
constexpr int EmptyLevel = ZelbarAgent::VectorObservationRange - 1;

AgentActionPosition SquareOf(const TokenEntity& token, bool isInverse) {
    return PolicyPerspective::AsNetworkSees({token.positionX, token.positionZ, false}, isInverse);
}

}  // namespace

std::tuple<int, int, int> PolicyPerspective::GetPosition(int positionIndex, bool isInverse) {
    if (positionIndex < 0 || positionIndex >= ZelbarAgent::NumPositionIndices) {
        throw Zelbar::Common::InvalidOperationError("Invalid index");
    }
    const int q = positionIndex / CellsPerRow;
    const int r = positionIndex % CellsPerRow;
    const int y = r / NetworkWidth;
    const int x = r % NetworkWidth;
    if (isInverse) {
        return {NetworkWidth - 1 - x, y, NetworkDepth - 1 - q};
    }
    return {x, y, q};
}

void PolicyPerspective::CollectObservations(const TokensInfoEntity& position, bool isInverse,
                                            VectorSensor& sensor) {
    for (int index = 0; index < ZelbarAgent::NumPositionIndices; ++index) {
        const auto [x, y, z] = GetPosition(index, isInverse);
        const auto& stack =
            position.TokensMap.at(static_cast<std::size_t>(x)).at(static_cast<std::size_t>(z));
        const int value =
            y < static_cast<int>(stack.size())
                ? position.GetTokenIndex(stack[static_cast<std::size_t>(y)]->id, isInverse)
                : EmptyLevel;
        sensor.AddOneHotObservation(value, ZelbarAgent::VectorObservationRange);
    }
}

std::vector<int> PolicyPerspective::LegalActions(const AIable& ai, const TokensInfoEntity& position,
                                                 bool isAI, bool isInverse) {
    const auto& actions = ZelbarAgent::ActionsEntity;
    const auto movable = ai.FindMovableTokens(position.Tokens, isAI);
    std::vector<int> legal;
    for (const auto& token : movable) {
        if (ai.CanGoal(*token, isAI)) {
            const auto from = SquareOf(*token, isInverse);
            legal.push_back(actions.GetActionIndex(from.PositionX, from.PositionZ, from.PositionX,
                                                   from.PositionZ, true));
        }
    }
    if (!legal.empty()) {
        return legal;  // entering the goal wins, so nothing else is offered
    }
    for (const auto& token : movable) {
        const auto from = SquareOf(*token, isInverse);
        for (const auto& destination : ai.FindPossibleMoveToTokens(position.TokensMap, *token)) {
            const auto to = SquareOf(*destination, isInverse);
            legal.push_back(actions.GetActionIndex(from.PositionX, from.PositionZ, to.PositionX,
                                                   to.PositionZ, false));
        }
    }
    return legal;
}

AgentActionPosition PolicyPerspective::AsNetworkSees(const AgentActionPosition& square,
                                                     bool isInverse) {
    return isInverse ? square.GetInvertedPosition(NetworkWidth, NetworkDepth) : square;
}

}  // namespace Zelbar::Match::Solo::AIs
