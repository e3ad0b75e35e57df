/*
 * Translates between the match board and the numbering the policy network was given. Observations
 * go one way: each network cell is turned into a board square, and the token there is encoded.
 * Legal moves go the other way: they are generated on the real board, and then both their squares
 * are mirrored for an inverse side before the action index is looked up. Both directions must
 * mirror alike, or the network's answers would refer to other squares than its input.
 */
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

}  // namespace

// The column varies fastest, then the level, then the row. On a 5 by 6 board index 36 gives q = 2
// and r = 6, hence (1, 1, 2), or (3, 1, 3) when inverse; the level is not mirrored.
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
        // Levels above the top of the stack are encoded too, so the sensor receives the same
        // number of groups for every position.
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
    const Match::Position board = ai.PositionOf(position.Tokens, position.TokensMap);
    // Side 0 is the one whose goal is the last row.
    const int aiSide = ai.AiGoalZPosition == ai.Depth - 1 ? 0 : 1;
    Match::MoveList moves;
    board.PolicyMoves(isAI ? aiSide : 1 - aiSide, moves);
    const auto& geometry = board.Geometry();
    const auto squareOf = [&](int square) {
        return PolicyPerspective::AsNetworkSees(
            {geometry.Column[static_cast<std::size_t>(square)],
             geometry.Row[static_cast<std::size_t>(square)], false},
            isInverse);
    };
    std::vector<int> legal;
    legal.reserve(static_cast<std::size_t>(moves.Size()));
    for (const Match::Move& move : moves) {
        const auto from = squareOf(board.SquareOf(move.Token));
        const auto to = squareOf(move.Square);
        // One index per generated move, in the generator's order; the list is empty when there are
        // no moves.
        legal.push_back(actions.GetActionIndex(from.PositionX, from.PositionZ, to.PositionX,
                                               to.PositionZ, move.IsGoal));
    }
    return legal;
}

AgentActionPosition PolicyPerspective::AsNetworkSees(const AgentActionPosition& square,
                                                     bool isInverse) {
    // Mirrors by the network's board size, not by that of the match.
    return isInverse ? square.GetInvertedPosition(NetworkWidth, NetworkDepth) : square;
}

}  // namespace Zelbar::Match::Solo::AIs
